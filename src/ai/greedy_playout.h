// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one greedy policy of the searches: a deal played out to its end, fast, once the four hands
// are laid out, every seat seeing all four hands. It follows suit, takes a trick with the card
// that surely wins it and brings the most, gives points to a trick its partner surely takes,
// otherwise plays its least valuable card; it leads a card that surely wins, or low towards a
// partner's sure winner. With calls in play (the Esperto's and the Campione's playouts) it also
// answers its partner's busso: the highest card when it wins the trick, then the suit led back
// at its next lead. Without them (the solver's first guess) no busso is ever on the table.

#include <array>

#include "ai/card_bits.h"
#include "ai/deal_value.h"

namespace tressette::ai {

struct Playout {
    std::array<Cards, kSeats> hand{};
    int leader = 0;
    int inTrick = 0;
    int winSeat = -1;  // the seat whose card leads the trick so far
    int winCard = kNoCard;
    int trickThirds = 0;
    int bussoSeat = -1;  // a seat that knocked in this trick, and the suit of its card
    int bussoSuit = -1;
    std::array<int, kSeats> owed{-1, -1, -1, -1};  // suit each seat leads back, -1 none
    std::array<int, 2> thirds{};                   // card points in thirds taken by each pair
    int tricksDone = 0;
    int lastWinner = -1;

    int turn() const { return (leader + inTrick) & 3; }
    int ledSuit() const { return suitOf(winCard); }
    bool over() const { return tricksDone == kTricks; }

    // The cards the seat in turn may play.
    Cards legal() const { return legalCards(hand[turn()], inTrick == 0 ? -1 : ledSuit()); }
    // Puts the card of the seat in turn on the table, closing the trick after the fourth.
    void play(int card);
    // The policy's card for the seat in turn.
    int policy() const;
    // Plays every remaining card by the policy.
    void finish();
    // The result of the finished deal for the pair (deal_value.h).
    int result(int pair) const { return dealValue(thirds[pair], pairOf(lastWinner) == pair); }
};

}  // namespace tressette::ai
