// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's play when it is second, third or fourth in a trick: answering the
// partner's busso, following high or low, taking an Asso on the table with a 2 or a 3,
// discarding when void, and its own call (volo or striscio).

#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// Leaves the slot to play in Posto_Scelto (and its card in Carta_Scelta when Scelgo_una_minore
// chose it); updates Segnale(Turno), Segnale(Compagno(Turno)), Seme_Esame and
// Seme_Da_Ritornare(Turno).
void Scelta_Turni_Successivi(Stato& s, Casuale& caso);

}  // namespace tressette
