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
constexpr int cheapestFollow(Cards held, int tricks) {
    const int take = std::min<int>(tricks, kLanes.cards[held]);
    const int none = kLanes.cards[held & kNoPointsLane];
    const int ones = kLanes.cards[held & kOneThirdLane];
    const int beyondNone = std::max(take - none, 0);
    return std::min(beyondNone, ones) + kThirdsPerPoint * std::max(beyondNone - ones, 0);
}

// The same for every number of tricks and lane, looked up at every bound.
struct FollowTable {
    std::array<std::array<uint8_t, kLaneCards + 1>, kRanks + 1> least{};
};
constexpr FollowTable makeFollowTable() {
    FollowTable t;
    for (int tricks = 0; tricks <= kRanks; ++tricks) {
        for (Cards lane = 0; lane <= kLaneCards; ++lane)
            t.least[tricks][lane] = static_cast<uint8_t>(cheapestFollow(lane, tricks));
    }
    return t;
}
constexpr FollowTable kFollows = makeFollowTable();

struct Winners {
    int tricks = 0, thirds = 0;
};

// Each suit's sure winners: the cards of the seat holding its strongest card that are stronger
// than every other card of the suit (no other seat has any), the tricks they take played one
// after the other, and the thirds those tricks bring at the least, the other seats following
// with their cheapest cards. They are added up by the seat that holds them, which also notes
// the suits it holds the strongest card of.
struct SeatWinners {
    std::array<Winners, kSeats> own{};
    std::array<Cards, kSeats> topSuits{};  // every card of those suits
};

SeatWinners seatWinners(const Cards* hands, Cards all) {
    SeatWinners out;
    // The seat of a card in two bits, one plane each (seat 1: the low plane, 2: the high, 3: both).
    const Cards lowPlane = hands[1] | hands[3], highPlane = hands[2] | hands[3];
    for (int suit = 0; suit < kSuits; ++suit) {
        const int shift = kLane * suit;
        const Cards lane = (all >> shift) & kLaneCards;
        if (!lane) continue;
        const Cards top = bit(highest(lane) + shift);
        const int holder = ((lowPlane & top) ? 1 : 0) | ((highPlane & top) ? 2 : 0);
        const Cards my = (hands[holder] >> shift) & kLaneCards;
        const Cards theirs = lane & ~my;
        const Cards run = theirs ? my & ~((Cards{2} << highest(theirs)) - 1) : my;
        const int tricks = kLanes.cards[run];
        int thirds = kLanes.thirds[run];
        const auto& least = kFollows.least[tricks];
        for (int k = 1; k < kSeats; ++k)
            thirds += least[(hands[(holder + k) & 3] >> shift) & kLaneCards];
        out.own[holder].tricks += tricks;
        out.own[holder].thirds += thirds;
        out.topSuits[holder] |= suitCards(suit);
    }
    return out;
}

// The sure winners of `seat` on lead; then a card led to a suit whose strongest card its partner
// holds passes the partner the lead, and the partner plays its own sure winners in turn. The
// partner keeps them through the seat's tricks: holding a card for every trick left, it has others
// to give to them unless the two seats' sure winners are more than the tricks left, and then its
// cards are sure winners from there on, every trick goes to the pair, and it keeps one of the
// suit it is reached by.
Winners pairWinners(const Cards* hands, const SeatWinners& w, int seat) {
    const int partner = partnerOf(seat);
    Winners out = w.own[seat];
    if (hands[seat] & w.topSuits[partner]) {
        out.tricks += w.own[partner].tricks;
        out.thirds += w.own[partner].thirds;
    }
    return out;
}

// What the opponents surely take when the leader's pair has no sure winners: then an opponent
// holds the strongest card of every suit the leader holds, so whatever it leads hands that
// opponent the lead, and the leader picks the suit that gives the opponents the least. Every trick
// left, when every suit gives them all.
Winners opponentsLead(const Cards* hands, const SeatWinners& w, int leader, int tricksLeft,
                      int left) {
    Winners least{tricksLeft, left};
    for (const int opponent : {nextSeat(leader), nextSeat(partnerOf(leader))}) {
        if (!(hands[leader] & w.topSuits[opponent])) continue;
        const Winners o = pairWinners(hands, w, opponent);
        if (o.tricks >= tricksLeft) continue;
        least.tricks = 0;
        least.thirds = std::min(least.thirds, o.thirds);
    }
    return least;
}

// The bounds on pair 0's result when `pair` surely takes `sure`: exact when that is every trick
// left, otherwise a bound on the one side that `sure` guarantees.
Bounds boundsFrom(int pair, Winners sure, int thirdsA, int left, int tricksLeft) {
    if (sure.tricks >= tricksLeft) {
        const int v = pair == 0 ? dealValue(thirdsA + left, true) : dealValue(thirdsA, false);
        return {v, v};
    }
    if (pair == 0)
        return {dealValue(thirdsA + sure.thirds, false), dealValue(thirdsA + left, true)};
    return {dealValue(thirdsA, false), dealValue(thirdsA + left - sure.thirds, true)};
}

}  // namespace

Bounds quickBounds(const Cards* hands, int leader, int thirdsA, int left, int tricksLeft) {
    // The leader's sure winners, and its partner's when reached: the pair keeps the lead while
    // it plays them. Without any, the opponents take the lead and theirs.
    const SeatWinners seats = seatWinners(hands, hands[0] | hands[1] | hands[2] | hands[3]);
    const Winners w = pairWinners(hands, seats, leader);
    if (w.tricks > 0) return boundsFrom(pairOf(leader), w, thirdsA, left, tricksLeft);
    return boundsFrom(pairOf(leader) ^ 1, opponentsLead(hands, seats, leader, tricksLeft, left),
                      thirdsA, left, tricksLeft);
}

}  // namespace tressette::solver
