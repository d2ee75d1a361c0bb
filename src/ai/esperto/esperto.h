// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Esperto" level of the computer player (see esperto.cpp for how it plays).

#include "game/game_state.h"
#include "game/random.h"

namespace tressette {

// The game's budget per choice of the Esperto, in milliseconds of work on one core (the work is
// fixed by the budget, not measured by the clock).
constexpr int kTempoEspertoPredefinito = 100;

// The budget in use: Tempo_Esperto, or the game's own when it is 0.
int tempoEsperto(const Stato& s);

// Chooses the card (and the call) of the seat in Turno at the Esperto level and records it as
// the rule-based player does: Posto_Scelto, Carta_Scelta, the Memoria mark blanked, 100 added
// to the hand entry, Segnale(Turno), and the partner's busso answered. Returns false, changing
// nothing, when the public record of the deal does not add up; the caller then plays by rule.
bool sceltaEsperto(Stato& s, Casuale& caso);

}  // namespace tressette
