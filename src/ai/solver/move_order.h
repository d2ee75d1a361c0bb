// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which the solver tries its cards: the sooner the best card comes, the more of
// the others the search can cut away. Equivalent cards are reduced to one first.

#include <array>

#include "ai/solver/solver_cards.h"

namespace tressette::solver {

// One card of each set of equivalent cards among `legal` (cards of one hand): cards of one suit
// with no card of `inPlay` between them and the same points play alike, so only the weakest is
// kept.
inline Cards representatives(Cards legal, Cards inPlay) {
    Cards out = 0;
    for (Cards m = legal; m; m &= m - 1) {
        const int c = lowest(m);
        const Cards below = inPlay & suitCards(suitOf(c)) & (bit(c) - 1);
        if (below) {
            const int p = highest(below);
            if ((legal & bit(p)) && thirdsOf(p) == thirdsOf(c)) continue;
        }
        out |= bit(c);
    }
    return out;
}

// Cards in the order to try them, best guess first. Only the first `size` cards are ever read,
// so the list is left unfilled when made: clearing it at every node was a large part of the
// search's time.
struct MoveList {
    std::array<int, kRanks * kSuits> card;
    int size = 0;
};

// The leader's cards `moves` (from `hands[leader]`), the table's move `first` (or kNoCard) first.
void orderLeads(const Cards* hands, int leader, Cards moves, int first, MoveList& out);

// The cards `moves` of the seat that plays `ply`-th (1..3) in a trick led by `leader`, where
// `winCard` of `winSeat` is winning so far.
void orderFollows(const Cards* hands, int leader, int ply, int winSeat, int winCard, Cards moves,
                  MoveList& out);

}  // namespace tressette::solver
