// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compact card representation of the "Esperto" search: a card is an index 0..39 and a set of
// cards a 64-bit mask. Within a suit the ten indexes run from the weakest card to the strongest
// (4, 5, 6, 7, Fante, Cavallo, Re, Asso, 2, 3), so that the strongest card of a suit in a hand
// is its highest bit and "every card of the suit stronger than this one" is a shift.
// Seats are 0..3 here (seat 1 of the game is 0); pair 0 is seats 0 and 2 (pair A), pair 1 is
// seats 1 and 3 (pair B).

#include <bit>
#include <cstdint>

#include "ai/bit_count.h"
#include "rules/card.h"

namespace tressette::esperto {

using Mask = uint64_t;

constexpr int kCardsPerSuit = 10;
constexpr int kSeats = 4;
constexpr int kTricks = 10;
constexpr Mask kEveryCard = (Mask{1} << kCarte) - 1;

// Strength position 0..9 of a card value 1..10, and back.
constexpr int kPositionOfValue[11] = {0, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6};
constexpr int kValueOfPosition[kCardsPerSuit] = {4, 5, 6, 7, 8, 9, 10, 1, 2, 3};
// Card points in thirds by strength position: Asso 3, the 2, 3 and the figures 1, others 0.
constexpr int kThirdsOfPosition[kCardsPerSuit] = {0, 0, 0, 0, 1, 1, 1, 3, 1, 1};
constexpr int kFirstHonourPosition = 7;  // Asso, 2 and 3 are positions 7, 8 and 9
constexpr int kPositionOfThree = 9;

constexpr Mask bit(int card) {
    return Mask{1} << card;
}
constexpr int suitOf(int card) {
    return card / kCardsPerSuit;
}
constexpr int positionOf(int card) {
    return card % kCardsPerSuit;
}
constexpr int thirdsOf(int card) {
    return kThirdsOfPosition[positionOf(card)];
}
constexpr bool isHonour(int card) {
    return positionOf(card) >= kFirstHonourPosition;
}
constexpr Mask suitMask(int suit) {
    return Mask{0x3FF} << (kCardsPerSuit * suit);
}
constexpr Mask honoursOf(int suit) {
    return Mask{0x380} << (kCardsPerSuit * suit);
}
// The cards of the same suit that are stronger than `card`.
constexpr Mask strongerThan(int card) {
    return suitMask(suitOf(card)) & ~((bit(card) << 1) - 1);
}

// Game card code 1..40 <-> index.
constexpr int indexOfCode(uint8_t code) {
    return (Seme(code) - 1) * kCardsPerSuit + kPositionOfValue[ValCarta(code)];
}
constexpr uint8_t codeOfIndex(int card) {
    return codice(suitOf(card) + 1, kValueOfPosition[positionOf(card)]);
}

constexpr int count(Mask m) {
    return bitCount(m);
}
constexpr int lowest(Mask m) {
    return std::countr_zero(m);
}
constexpr int highest(Mask m) {
    return 63 - std::countl_zero(m);
}
constexpr int thirdsIn(Mask m) {
    int t = 0;
    for (; m; m &= m - 1) t += thirdsOf(lowest(m));
    return t;
}

constexpr int partnerOf(int seat) {
    return seat ^ 2;
}
constexpr int pairOf(int seat) {
    return seat & 1;
}
constexpr int nextSeat(int seat) {
    return (seat + 1) & 3;
}

}  // namespace tressette::esperto
