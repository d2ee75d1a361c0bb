// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry of the computer player.

#include "game/game_state.h"
#include "game/random.h"

namespace tressette {

// Chooses the card of the seat in Turno (leading or following), and records it: Carta_Scelta
// holds its code, Posto_Scelto its slot, its Memoria mark is blanked and 100 is added to its
// hand entry. A seat with no card left in its hand gets Carta_Scelta 0 and nothing changes.
// The seat plays at its level (livelloDelPosto): Normale by the fixed rules, Esperto by its
// search (ai/esperto/esperto.h), Campione by exact solves of sampled lay-outs
// (ai/campione/campione.h); the Oracolo, for the simulator only, sees every hand
// (ai/oracolo/oracolo.h).
void scelgo_carta_da_giocare(Stato& s, Casuale& caso);

}  // namespace tressette
