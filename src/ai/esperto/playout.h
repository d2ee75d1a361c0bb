// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a deal out to its end, fast, once the four hands are laid out (a sampled World): every
// seat plays by a short greedy policy that sees all four hands of that world. It follows suit,
// takes a trick with the cheapest card that surely wins it, gives points to a trick its partner
// surely wins, otherwise plays its least valuable card; it leads a card that surely wins, or low
// towards a partner's sure winner; and it answers its partner's busso (the highest card when it
// wins the trick, then the suit led back at its next lead).

#include <array>

#include "ai/esperto/card_bits.h"

namespace tressette::esperto {

struct Playout {
    std::array<Mask, kSeats> hand{};
    int leader = 0;
    int inTrick = 0;
    int winSeat = -1;  // the seat whose card leads the trick so far
    int winCard = -1;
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

    // The cards the seat in turn may play: those of the suit led when it has any.
    Mask legal() const;
    // Puts the card of the seat in turn on the table, closing the trick after the fourth.
    void play(int card);
    // The policy's card for the seat in turn.
    int policy() const;
    // Plays every remaining card by the policy.
    void finish();
};

}  // namespace tressette::esperto
