// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's lead: which card opens the trick, by fixed rules over the honours (Asso,
// 2, 3) the seat holds in each suit and those already played, with the call that goes with it.

#include <array>

#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// Leaves the slot to lead in Posto_Scelto (and its card in Carta_Scelta when Scelgo_una_minore
// chose it), the call in Segnale(Turno); updates Seme_Esame and Seme_Da_Ritornare(Turno).
void Scelta_Primo_Turno(Stato& s, Casuale& caso);

// Per suit 1..4, how many of Asso, 2 and 3 the seat in Turno holds (the lead's rules go through
// the suits with three honours first, then two, then one).
std::array<int16_t, 5> contoOnori(const Stato& s);

}  // namespace tressette
