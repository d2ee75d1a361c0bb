// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/quick_bounds.h"

#include <algorithm>

namespace tressette::solver {

namespace {

// The least a seat holding `held` of a suit gives to `tricks` tricks led in that suit: it
// follows with its cards of no points first, then those of one third, the Asso last; once out
// of the suit it may throw a card of no points (counted as nothing).
int cheapestFollow(Cards held, int tricks) {
    const int take = std::min(tricks, count(held));
    const int none = count(held & kNoPointsCards);
    const int ones = count(held & kOneThirdCards);
    const int beyondNone = std::max(take - none, 0);
    return std::min(beyondNone, ones) + kThirdsPerPoint * std::max(beyondNone - ones, 0);
}

}  // namespace

Bounds quickBounds(const Cards* hands, int leader, int thirdsA, int left, int tricksLeft) {
    const Cards all = hands[0] | hands[1] | hands[2] | hands[3];
    Bounds b{dealValue(thirdsA, false), dealValue(thirdsA + left, true)};

    // The leader's cards stronger than every other card of their suit: the leader keeps the lead
    // while it plays them.
    const Cards mine = hands[leader];
    const Cards others = all & ~mine;
    int winners = 0, sure = 0;
    for (int suit = 0; suit < kSuits; ++suit) {
        const Cards s = suitCards(suit);
        const Cards theirs = others & s;
        const Cards top = mine & (theirs ? strongerThan(highest(theirs)) : s);
        if (!top) continue;
        const int k = count(top);
        winners += k;
        sure += thirdsIn(top);
        for (int k2 = 1; k2 < kSeats; ++k2) sure += cheapestFollow(hands[(leader + k2) & 3] & s, k);
    }
    if (winners == 0) return b;
    const bool ours = pairOf(leader) == 0;
    if (winners >= tricksLeft) {
        // Every trick left goes to the leader's side.
        const int v = ours ? dealValue(thirdsA + left, true) : dealValue(thirdsA, false);
        return {v, v};
    }
    if (ours)
        b.lower = dealValue(thirdsA + sure, false);
    else
        b.upper = dealValue(thirdsA + left - sure, true);
    return b;
}

}  // namespace tressette::solver
