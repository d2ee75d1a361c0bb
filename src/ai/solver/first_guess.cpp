// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/first_guess.h"

#include "ai/greedy_playout.h"

namespace tressette::solver {

int greedyResult(const Deal& deal) {
    Playout p;
    p.hand = deal.hands;
    p.leader = deal.leader;
    p.thirds = deal.thirds;
    // The tricks not yet closed, the current one included, are those the leader still has cards
    // for, and the current one when it has led.
    p.tricksDone = kTricks - count(deal.hands[deal.leader]) - (deal.inTrick > 0 ? 1 : 0);
    // The cards already on the table are played again, from hands that hold them for the moment.
    for (int k = 0; k < deal.inTrick; ++k) {
        p.hand[p.turn()] |= bit(deal.trick[k]);
        p.play(deal.trick[k]);
    }
    p.finish();
    return p.result(0);
}

}  // namespace tressette::solver
