// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lay-out of the four hands, as the Esperto's view and sampler describe it, handed to the exact
// solver: both hold the cards the same way (ai/card_bits.h).

#include "ai/esperto/seat_view.h"
#include "ai/esperto/world_sampler.h"
#include "ai/solver/solver.h"

namespace tressette::campione {

// The deal as the view sees it (the trick on the table, the thirds each side has taken), with
// the hands of the given lay-out. A view is built only for the table whose sides are the
// solver's pairs (ai::classicTable).
inline solver::Deal dealOf(const esperto::SeatView& v, const esperto::World& w) {
    solver::Deal d;
    d.hands = w.hand;
    d.leader = v.leader;
    d.inTrick = v.inTrick;
    for (int k = 0; k < v.inTrick; ++k) d.trick[k] = v.trickCard[(v.leader + k) & 3];
    d.thirds = {v.thirds[0], v.thirds[1]};
    return d;
}

}  // namespace tressette::campione
