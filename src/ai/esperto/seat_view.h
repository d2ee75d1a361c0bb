// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one seat may know of a deal, and nothing more: its own hand, the cards played so far in
// order with the calls that were shown with them, the declarations that seats have announced,
// and what follows from those by the rules (voids shown by not following suit, the points each
// side has taken, the current trick). It is built from the game-state record by reading only
// the seat's own hand, the public history of the deal, the announced declarations, the rule book
// (the sides, the partner, the cards dealt) and the options; the search of the "Esperto" level
// sees the deal through this view alone.

#include <array>
#include <cstdint>
#include <vector>

#include "ai/card_bits.h"
#include "rules/game_state.h"

namespace tressette::esperto {

using namespace ai;  // the searches' cards

// The seat holds, now, at least `count` of `cards` (what a striscio or a busso says).
struct AtLeast {
    int seat = 0;
    Cards cards = 0;
    int count = 0;
};

// The seat was dealt at most `count` of `cards` (what an announcement that leaves something out
// says: no napoletana of a suit, no three of a value).
struct AtMost {
    int seat = 0;
    Cards cards = 0;
    int count = 0;
};

struct SeatView {
    // False when the record does not add up (cards counted twice, a history out of turn), or when
    // the rule book's table is not the one the searches play (ai::classicTable); the search is then
    // not asked.
    bool consistent = true;

    int me = 0;  // the seat choosing, 0..3
    // The sides, as the rule book has them: each seat's side (0 for the rule book's first), and
    // the seat's partner (-1 when it plays alone).
    std::array<int, kSeats> side{};
    int partner = -1;
    Regolamento regole;  // the rules of the table: who may call, the last trick

    Cards hand = 0;    // the cards the seat holds
    Cards played = 0;  // every card played in this deal, the current trick included
    std::array<Cards, kSeats> playedBy{};
    std::array<int, kSeats> held{};  // how many cards each seat still holds

    // Facts the rules guarantee: a seat that did not follow suit has no card of that suit
    // (one bit per suit); announced declarations fix cards that were dealt, or not dealt, to
    // a seat.
    std::array<uint8_t, kSeats> voids{};
    std::array<Cards, kSeats> mustHold{};
    std::array<Cards, kSeats> cannotHold{};
    std::vector<AtMost> atMost;

    // What the calls say, true only as far as the callers are honest: a volo finishes the suit
    // for its caller, a striscio keeps at least one more card of it, a busso keeps two honours.
    std::array<uint8_t, kSeats> callVoids{};
    std::vector<AtLeast> atLeast;

    // The current trick.
    int leader = 0;
    int inTrick = 0;                      // cards already on the table
    std::array<int, kSeats> trickCard{};  // by seat, -1 when the seat has not played yet
    int bussoSeat = -1;                   // a seat that knocked in this trick, as shown
    int tricksDone = 0;
    std::array<int, kLatiMassimi> thirds{};  // card points in thirds taken by each side so far

    // After answering its partner's busso, the suit this seat owes a lead in: set when the seat
    // leads now, holds that suit, and has not led since it answered.
    int returnSuit = -1;
    // The partner knocked in the suit led in this trick and has played: the seat answers.
    int partnerBussoSuit = -1;

    Cards unknown() const { return kEveryCard & ~hand & ~played; }
    int ledSuit() const { return inTrick == 0 ? -1 : suitOf(trickCard[leader]); }
};

// The view of the seat in Turno.
SeatView buildSeatView(const Stato& s);

}  // namespace tressette::esperto
