// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry of the computer player.

#include "ai/levels.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// Chooses the card of the seat in Turno (leading or following), and records it: Carta_Scelta
// holds its code, Posto_Scelto its slot, its Memoria mark is blanked and 100 is added to its
// hand entry. A seat with no card left in its hand gets Carta_Scelta 0 and nothing changes.
// The seat plays at its level (Livelli::delPosto): Normale by the fixed rules, Esperto by its
// search (ai/esperto/esperto.h), Campione by exact solves of sampled lay-outs
// (ai/campione/campione.h); the Oracolo, for the simulator only, sees every hand
// (ai/oracolo/oracolo.h).
void scelgo_carta_da_giocare(Stato& s, Casuale& caso, const Livelli& livelli = {});

// What a choice changes in the record (the card and its slot, the hand, the held-card marks, the
// calls, the player's memory), copied from a record the choice was made on into another: a
// choice searched on a copy, off the window's thread, is then applied to the game's record.
void riportoScelta(Stato& s, const Stato& scelta);

}  // namespace tressette
