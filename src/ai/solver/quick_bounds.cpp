// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/quick_bounds.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tressette::solver {

namespace {

// By the ten cards of one suit: how many, and how many thirds they hold.
struct LaneTables {
    std::array<uint8_t, kLaneCards + 1> cards{}, thirds{};
};
constexpr LaneTables makeLaneTables() {
    LaneTables t;
    for (Cards lane = 0; lane <= kLaneCards; ++lane) {
        t.cards[lane] = static_cast<uint8_t>(count(lane));
        t.thirds[lane] = static_cast<uint8_t>(thirdsIn(lane));
    }
    return t;
}
constexpr LaneTables kLanes = makeLaneTables();

// The least a seat holding `held` (one suit's lane) gives to `tricks` tricks led in that suit:
// it follows with its cards of no points first, then those of one third, the Asso last; once out
// of the suit it may throw a card of no points (counted as nothing).
int cheapestFollow(Cards held, int tricks) {
    const int take = std::min<int>(tricks, kLanes.cards[held]);
    const int none = kLanes.cards[held & kNoPointsLane];
    const int ones = kLanes.cards[held & kOneThirdLane];
    const int beyondNone = std::max(take - none, 0);
    return std::min(beyondNone, ones) + kThirdsPerPoint * std::max(beyondNone - ones, 0);
}

// The cards of `hand` stronger than every other card of their suit in `all`, and the thirds they
// bring to their side, with the cheapest cards the other seats follow with, played one after the
// other.
struct Winners {
    int tricks = 0, thirds = 0;
    Cards cards = 0;
};
Winners topCards(const Cards* hands, int seat, Cards all) {
    Winners w;
    const Cards mine = hands[seat];
    for (int suit = 0; suit < kSuits; ++suit) {
        const int shift = kLane * suit;
        const Cards my = (mine >> shift) & kLaneCards;
        if (!my) continue;
        const Cards theirs = (all >> shift) & kLaneCards & ~my;
        const Cards top = theirs ? my & ~((Cards{2} << highest(theirs)) - 1) : my;
        if (!top) continue;
        const int k = kLanes.cards[top];
        w.tricks += k;
        w.cards |= top << shift;
        w.thirds += kLanes.thirds[top];
        for (int k2 = 1; k2 < kSeats; ++k2)
            w.thirds += cheapestFollow((hands[(seat + k2) & 3] >> shift) & kLaneCards, k);
    }
    return w;
}

// The sure winners of `seat` on lead; then a card led to a suit whose strongest card its partner
// holds passes the partner the lead, and the partner plays its own sure winners in turn. The
// partner keeps them through the seat's tricks: holding a card for every trick left, it has others
// to give to them unless the two seats' sure winners are more than the tricks left, and then its
// cards are sure winners from there on, every trick goes to the pair, and it keeps one of the
// suit it is reached by.
Winners pairWinners(const Cards* hands, int seat, Cards all) {
    Winners w = topCards(hands, seat, all);
    const Winners p = topCards(hands, partnerOf(seat), all);
    bool reached = false;
    for (int suit = 0; suit < kSuits; ++suit)
        reached |= (p.cards & suitCards(suit)) && (hands[seat] & suitCards(suit));
    if (reached) {
        w.tricks += p.tricks;
        w.thirds += p.thirds;
    }
    return w;
}

// Bounds from the opponents' sure winners when the leader has none: if an opponent holds the
// strongest card of every suit the leader holds, whatever it leads hands that opponent the lead,
// and the leader picks the suit that gives the opponents the least.
Bounds opponentsLead(const Cards* hands, int leader, int thirdsA, int left, int tricksLeft,
                     Cards all) {
    const Bounds none{dealValue(thirdsA, false), dealValue(thirdsA + left, true)};
    Winners byOpponent[2];
    bool known[2] = {false, false};
    bool everyTrick = true;  // every suit the leader may lead gives them every trick
    int leastThirds = left;
    for (int suit = 0; suit < kSuits; ++suit) {
        if (!(hands[leader] & suitCards(suit))) continue;
        const int top = highest(all & suitCards(suit));
        int holder = 0;
        while (!(hands[holder] & bit(top))) ++holder;
        if (pairOf(holder) == pairOf(leader)) return none;
        Winners& o = byOpponent[holder >> 1];
        if (!known[holder >> 1]) {
            o = pairWinners(hands, holder, all);
            known[holder >> 1] = true;
        }
        if (o.tricks >= tricksLeft) continue;
        everyTrick = false;
        leastThirds = std::min(leastThirds, o.thirds);
    }
    const bool ours = pairOf(leader) == 0;
    if (everyTrick) {
        const int v = ours ? dealValue(thirdsA, false) : dealValue(thirdsA + left, true);
        return {v, v};
    }
    if (ours) return {none.lower, dealValue(thirdsA + left - leastThirds, true)};
    return {dealValue(thirdsA + leastThirds, false), none.upper};
}

}  // namespace

Bounds quickBounds(const Cards* hands, int leader, int thirdsA, int left, int tricksLeft) {
    Bounds b{dealValue(thirdsA, false), dealValue(thirdsA + left, true)};

    // The leader's sure winners, and its partner's when reached: the pair keeps the lead while
    // it plays them.
    const Cards all = hands[0] | hands[1] | hands[2] | hands[3];
    const Winners w = pairWinners(hands, leader, all);
    if (w.tricks == 0) return opponentsLead(hands, leader, thirdsA, left, tricksLeft, all);
    const bool ours = pairOf(leader) == 0;
    if (w.tricks >= tricksLeft) {
        // Every trick left goes to the leader's side.
        const int v = ours ? dealValue(thirdsA + left, true) : dealValue(thirdsA, false);
        return {v, v};
    }
    if (ours)
        b.lower = dealValue(thirdsA + w.thirds, false);
    else
        b.upper = dealValue(thirdsA + left - w.thirds, true);
    return b;
}

}  // namespace tressette::solver
