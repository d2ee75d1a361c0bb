// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Esperto" level of the computer player (see esperto.cpp for how it plays).

#include <cstdint>

#include "ai/levels.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// The game's budget per choice of the Esperto, in milliseconds of work on one core (the work is
// fixed by the budget, not measured by the clock).
constexpr int kTempoEspertoPredefinito = 100;

// The budget in use: the levels' own, or the game's when it is 0.
int tempoEsperto(const Livelli& livelli);

// A 64-bit seed for a level's search, drawn from the game's generator.
uint64_t semeRicerca(Casuale& caso);

// Chooses the card (and the call) of the seat in Turno at the Esperto level and records it as
// every searching level does (esperto/record_choice.h): Posto_Scelto, Carta_Scelta, the Memoria
// mark blanked, 100 added to the hand entry, Segnale(Turno), and the partner's busso answered.
// Returns false, changing nothing, when the public record of the deal does not add up (or the
// rule book's table is not the one the search plays); the caller then plays by rule.
bool sceltaEsperto(Stato& s, Casuale& caso, const Livelli& livelli = {});

}  // namespace tressette
