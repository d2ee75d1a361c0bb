// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounds on the result of the rest of the deal that need no search, at the start of a trick.
// Pair 0 can end with no more than every third still in play and the last trick, and no less
// than nothing more. The leader's sure winners tighten one side: its cards stronger than every
// card the opponents hold in their suit take a trick each, one after the other, and each such
// trick brings its side at least the leader's card and the cheapest cards the other seats can
// follow suit with. After them, a card led to a suit whose strongest card the partner holds
// hands the partner the lead, and its own sure winners add to the leader's. A leader with no such
// card that leads into the strongest card of its suit gives the lead to the opponents, whose sure
// winners then bound the other side. When they are all the tricks left, the result is exact.

#include "ai/card_bits.h"
#include "ai/deal_value.h"

namespace tressette::solver {

using namespace ai;  // the searches' cards and results

struct Bounds {
    int lower = 0, upper = 0;  // on pair 0's result
};

// `thirdsLeft` holds the thirds of the cards in the hands.
Bounds quickBounds(const Cards* hands, int leader, int thirdsA, int thirdsLeft, int tricksLeft);

}  // namespace tressette::solver
