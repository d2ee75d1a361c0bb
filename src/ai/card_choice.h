// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry of the computer player.

#include "ai/levels.h"
#include "rules/game_state.h"
#include "rules/move.h"
#include "rules/random.h"

namespace tressette {

// The move of the seat in Turno (leading or following): one of its legal cards, with its call.
// The move itself is for the rules to apply (applicoMossa): the hand, the held-card marks, the
// table, the calls on it and Carta_Scelta / Posto_Scelto are as they were. Of the record the
// choice changes only what the computer player remembers from one choice to the next: the suit
// it examined (Seme_Esame), a suit it owes its partner (Seme_Da_Ritornare) and the partner's
// busso, cleared in Segnale once answered. A seat with no card left gets a move with card 0.
// The seat plays at its level (Livelli::delPosto): Normale by the fixed rules, Esperto by its
// search (ai/esperto/esperto.h), Campione by exact solves of sampled lay-outs
// (ai/campione/campione.h); the Oracolo, for the simulator only, sees every hand
// (ai/oracolo/oracolo.h).
[[nodiscard]] Mossa scelgo_carta_da_giocare(Stato& s, Casuale& caso, const Livelli& livelli = {});

// What the computer player remembers after a choice, copied from the record the choice was made
// on into another: a choice searched on a copy, off the window's thread, is then remembered by
// the game's record.
void riportoMemoria(Stato& s, const Stato& scelta);

}  // namespace tressette
