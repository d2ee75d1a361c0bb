// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lay-out of the four hands, as the Esperto's view and sampler describe it, handed to the exact
// solver: the two card representations differ only in how far apart the suits lie (ten cards
// apart in the view, sixteen in the solver), the ranks running the same way in both.

#include "ai/esperto/card_bits.h"
#include "ai/esperto/seat_view.h"
#include "ai/esperto/world_sampler.h"
#include "ai/solver/solver.h"

namespace tressette::campione {

constexpr int toSolverCard(int card) {
    return solver::cardOf(esperto::suitOf(card), esperto::positionOf(card));
}

constexpr int fromSolverCard(int card) {
    return solver::suitOf(card) * esperto::kCardsPerSuit + solver::rankOf(card);
}

constexpr solver::Cards toSolverCards(esperto::Mask m) {
    solver::Cards out = 0;
    for (int suit = 0; suit < kSemi; ++suit) {
        const esperto::Mask lane = (m >> (esperto::kCardsPerSuit * suit)) & solver::kLaneCards;
        out |= lane << (solver::kLane * suit);
    }
    return out;
}

// The deal as the view sees it (the trick on the table, the thirds each pair has taken), with
// the hands of the given lay-out.
inline solver::Deal dealOf(const esperto::SeatView& v, const esperto::World& w) {
    solver::Deal d;
    for (int seat = 0; seat < solver::kSeats; ++seat) d.hands[seat] = toSolverCards(w.hand[seat]);
    d.leader = v.leader;
    d.inTrick = v.inTrick;
    for (int k = 0; k < v.inTrick; ++k) d.trick[k] = toSolverCard(v.trickCard[(v.leader + k) & 3]);
    d.thirds = v.thirds;
    return d;
}

}  // namespace tressette::campione
