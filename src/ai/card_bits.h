// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer players' fast card representation, shared by every search (the Esperto, the
// exact solver, the Campione, the Oracolo and the review): a card is an index suit * 16 + rank
// and a set of cards a 64-bit mask with one 16-bit lane per suit. Within a lane the ten ranks run
// from the weakest card to the strongest (4, 5, 6, 7, Fante, Cavallo, Re, Asso, 2, 3), so the
// strongest card of a suit in a set is its highest bit, a card beats another of its suit when its
// index is larger, and "every card of the suit stronger than this one" is a shift.
//
// Seats are 0..3 here (seat 1 of the game is 0) and the table is the classic one: a seat's pair
// is seat & 1, its partner seat ^ 2, the next seat (seat + 1) & 3. tests/ai/card_bits_test.cpp
// holds all of this to the game's own rules: the strength order, the suits, the card points, the
// trick winner, a seat's legal cards, and the classic rule book's sides, partners and turn order.

#include <bit>
#include <cstdint>

#include "ai/bit_count.h"
#include "rules/card.h"
#include "rules/card_set.h"
#include "rules/rule_book.h"

namespace tressette::ai {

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
constexpr int kAssoRank = 7;  // the Asso, the 2 and the 3 (the honours) are ranks 7, 8 and 9
constexpr Cards kOneThirdLane = 0x370;               // Fante, Cavallo, Re, 2, 3
constexpr Cards kAssoLane = 0x080;                   // the Asso
constexpr Cards kNoPointsLane = 0x00F;               // 4, 5, 6, 7
constexpr Cards kHonoursLane = 0x380;                // Asso, 2, 3
constexpr Cards kEveryLane = 0x0001000100010001ull;  // times a lane's cards: those of every suit
constexpr Cards kOneThirdCards = kOneThirdLane * kEveryLane;
constexpr Cards kAssoCards = kAssoLane * kEveryLane;
constexpr Cards kNoPointsCards = kNoPointsLane * kEveryLane;
constexpr Cards kEveryCard = kLaneCards * kEveryLane;

// The thirds of a whole deal's cards: 4 Assi and 20 cards of one third.
constexpr int kDealThirds = 32;
constexpr int kThirdsPerPoint = 3;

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
constexpr Cards honoursOf(int suit) {
    return kHonoursLane << (kLane * suit);
}
constexpr bool isHonour(int card) {
    return rankOf(card) >= kAssoRank;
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

// The cards a seat holding `hand` may play: all of them when it leads (`ledSuit` -1), else those
// of the suit led when it holds any.
constexpr Cards legalCards(Cards hand, int ledSuit) {
    if (ledSuit < 0) return hand;
    const Cards same = hand & suitCards(ledSuit);
    return same ? same : hand;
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

// True when the rule book's table is the one the seats above encode: four seats in the classic
// pairs, in the classic turn order, ten cards each and no stock. The searches play only such a
// table; for any other they decline, and the rule-based player chooses.
constexpr bool classicTable(const Regolamento& r) {
    if (r.carteDate != kTricks || r.monte != 0 || postiInGioco(r) != kSeats) return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (latoDi(r, seat + 1) != pairOf(seat) + 1 ||
            compagnoDi(r, seat + 1) != partnerOf(seat) + 1 ||
            prossimo(r, seat + 1) != nextSeat(seat) + 1)
            return false;
    }
    return true;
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
// A set of card codes as cards.
constexpr Cards cardsOf(InsiemeCarte carte) {
    Cards out = 0;
    carte.perOgni([&out](uint8_t c) { out |= bit(indexOfCode(c)); });
    return out;
}

// The seat whose card wins a trick of four cards given in play order from the leader's.
constexpr int trickWinner(int leader, const int* cards) {
    int best = 0;
    for (int k = 1; k < kSeats; ++k) {
        if (suitOf(cards[k]) == suitOf(cards[best]) && cards[k] > cards[best]) best = k;
    }
    return (leader + best) & 3;
}

}  // namespace tressette::ai
