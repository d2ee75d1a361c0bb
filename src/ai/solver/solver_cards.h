// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact solver's card representation: a card is an index suit * 16 + rank and a set of cards
// a 64-bit mask with one 16-bit lane per suit. Within a lane the ten ranks run from the weakest
// card to the strongest (4, 5, 6, 7, Fante, Cavallo, Re, Asso, 2, 3), so the strongest card of a
// suit in a set is its highest bit and a card beats another of its suit when its index is
// larger. Seats are 0..3 (seat 1 of the game is 0); pair 0 is seats 0 and 2, pair 1 seats 1
// and 3. tests/ai/solver_cards_test.cpp holds the trick winner and the card points here to the
// game's own.

#include <bit>
#include <cstdint>

#include "ai/bit_count.h"
#include "rules/card.h"

namespace tressette::solver {

using Cards = uint64_t;

constexpr int kSuits = 4;
constexpr int kRanks = 10;
constexpr int kLane = 16;
constexpr int kSeats = 4;
constexpr int kTricks = 10;
constexpr int kNoCard = -1;

constexpr Cards kLaneCards = 0x3FF;

// Card points in thirds by rank: the Asso 3, the 2, the 3 and the figures 1, the rest 0.
constexpr int kThirdsOfRank[kRanks] = {0, 0, 0, 0, 1, 1, 1, 3, 1, 1};
constexpr int kAssoRank = 7;
constexpr Cards kOneThirdLane = 0x370;               // Fante, Cavallo, Re, 2, 3
constexpr Cards kAssoLane = 0x080;                   // the Asso
constexpr Cards kNoPointsLane = 0x00F;               // 4, 5, 6, 7
constexpr Cards kEveryLane = 0x0001000100010001ull;  // times a lane's cards: those of every suit
constexpr Cards kOneThirdCards = kOneThirdLane * kEveryLane;
constexpr Cards kAssoCards = kAssoLane * kEveryLane;
constexpr Cards kNoPointsCards = kNoPointsLane * kEveryLane;
constexpr Cards kEveryCard = kLaneCards * kEveryLane;

// The thirds of a whole deal's cards: 4 Assi and 20 cards of one third.
constexpr int kDealThirds = 32;
constexpr int kThirdsPerPoint = 3;
// A result for a pair: its whole points (thirds with the fraction dropped, plus the last
// trick's point) worth 20 each, plus its thirds as the tie-break. The thirds never outweigh a
// whole point, and over a whole deal the two pairs' results add up to kDealValue.
constexpr int kWholePointWeight = 20;
constexpr int kDealPoints = 11;
constexpr int kDealValue = kWholePointWeight * kDealPoints + kDealThirds;

constexpr Cards bit(int card) {
    return Cards{1} << card;
}
constexpr int suitOf(int card) {
    return card >> 4;
}
constexpr int rankOf(int card) {
    return card & (kLane - 1);
}
constexpr int cardOf(int suit, int rank) {
    return suit * kLane + rank;
}
constexpr Cards suitCards(int suit) {
    return kLaneCards << (kLane * suit);
}
constexpr int thirdsOf(int card) {
    return kThirdsOfRank[rankOf(card)];
}
constexpr int count(Cards m) {
    return bitCount(m);
}
constexpr int lowest(Cards m) {
    return std::countr_zero(m);
}
constexpr int highest(Cards m) {
    return 63 - std::countl_zero(m);
}
constexpr int thirdsIn(Cards m) {
    return count(m & kOneThirdCards) + kThirdsPerPoint * count(m & kAssoCards);
}
// The cards of the same suit stronger than `card`.
constexpr Cards strongerThan(int card) {
    return suitCards(suitOf(card)) & ~((bit(card) << 1) - 1);
}

constexpr int pairOf(int seat) {
    return seat & 1;
}
constexpr int partnerOf(int seat) {
    return seat ^ 2;
}
constexpr int nextSeat(int seat) {
    return (seat + 1) & 3;
}

// A pair's result for its thirds at the end of the deal and whether it took the last trick.
constexpr int dealValue(int thirds, bool lastTrick) {
    return kWholePointWeight * (thirds / kThirdsPerPoint + (lastTrick ? 1 : 0)) + thirds;
}
// A result splits back into whole points and thirds: with w whole points the thirds lie in
// 3w - 3 .. 3w + 2, so the results of w whole points lie in 23w - 3 .. 23w + 2.
constexpr int kValuePerWholePoint = kWholePointWeight + kThirdsPerPoint;
constexpr int wholePoints(int value) {
    return (value + kThirdsPerPoint) / kValuePerWholePoint;
}
constexpr int thirdsOfValue(int value) {
    return value - kWholePointWeight * wholePoints(value);
}
// The smallest result with `whole` whole points.
constexpr int smallestWithPoints(int whole) {
    return kValuePerWholePoint * whole - kThirdsPerPoint;
}
// The largest result with `whole` whole points.
constexpr int largestWithPoints(int whole) {
    return kValuePerWholePoint * whole + kThirdsPerPoint - 1;
}

// Game card code 1..40 <-> index.
constexpr int kRankOfValue[11] = {0, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6};
constexpr int kValueOfRank[kRanks] = {4, 5, 6, 7, 8, 9, 10, 1, 2, 3};
constexpr int indexOfCode(uint8_t code) {
    return cardOf(Seme(code) - 1, kRankOfValue[ValCarta(code)]);
}
constexpr uint8_t codeOfIndex(int card) {
    return codice(suitOf(card) + 1, kValueOfRank[rankOf(card)]);
}

// The seat whose card wins a trick of four cards given in play order from the leader's.
constexpr int trickWinner(int leader, const int* cards) {
    int best = 0;
    for (int k = 1; k < kSeats; ++k) {
        if (suitOf(cards[k]) == suitOf(cards[best]) && cards[k] > cards[best]) best = k;
    }
    return (leader + best) & 3;
}

}  // namespace tressette::solver
