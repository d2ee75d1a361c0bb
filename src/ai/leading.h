// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's lead: which card opens the trick, by fixed rules over the honours (Asso,
// 2, 3) the seat holds in each suit and those already played, with the call that goes with it.

#include "game/game_state.h"
#include "game/random.h"

namespace tressette {

// Leaves the slot to lead in Posto_Scelto (and its card in Carta_Scelta when Scelgo_una_minore
// chose it), the call in Segnale(Turno); updates Seme_Esame, Seme_Da_Ritornare(Turno) and
// Carte_Alte.
void Scelta_Primo_Turno(Stato& s, Casuale& caso);

}  // namespace tressette
