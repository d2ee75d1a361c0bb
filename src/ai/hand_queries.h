// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a computer seat knows while it chooses: its own hand (through Memoria), the cards already
// played (the +100 marks in Mani) and the cards on the table. Every query is asked for the seat
// in Turno.

#include <cstdint>

#include "rules/game_state.h"

namespace tressette {

// Card values the computer player names: the honours Asso, 2 and 3, the Re, and the weakest
// plain card (values 4 and above are no honours).
constexpr int kValAsso = 1;
constexpr int kValDue = 2;
constexpr int kValTre = 3;
constexpr int kValRe = 10;
constexpr int kValMinimoLiscio = 4;

// True for a real suit 1..4. Seme_Esame can hold 5 (after a lead that found no rule) or 0
// (before the first trick); such a suit holds no card.
constexpr bool semeValido(int seme) {
    return seme >= 1 && seme <= kSemi;
}

// True for a hand entry that is a card still held (1..40); played entries are above 100.
constexpr bool inMano(uint8_t voce) {
    return voce >= 1 && voce <= kCarte;
}

// How many cards of the suit the seat holds: the "*" marks of its Memoria row.
uint8_t Quante(const Stato& s, uint8_t seme_);

// 1 when the seat holds the value 1..10 of the suit, else 0 (a count callers add up). The
// game writes this query "Cè" (there is); the identifier keeps to ASCII.
uint8_t Ce(const Stato& s, uint8_t seme_, int Valore);

// The slot 1..10 that holds the card of that value and suit unplayed, 0 when none does.
uint8_t Trovo_Carta(const Stato& s, int carta_, uint8_t seme_);

// -1 when the card of that value and suit has been played by any seat in this deal, else 0.
int16_t Carta_Uscita(const Stato& s, uint8_t VC, int seme_);

// -1 when no other seat's table entry outranks the card by value (suits ignored), else 0.
// Entries of seats that have not played yet take part with whatever Tavolo holds for them.
int16_t vincente(const Stato& s, uint8_t carta_);

}  // namespace tressette
