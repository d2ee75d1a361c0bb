// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning a decision (the low card of a suit, the high card of a suit, some low card) into a
// slot of the hand of the seat in Turno. Each follows a fixed order of values, so the same hand
// always gives the same choice. None of them marks the card as played.

#include <cstdint>

#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// The low card of the suit: 4, 5, 6, 7, Fante, Cavallo, Re, then 2, 3, Asso. Writes
// Posto_Scelto, 0 when the seat holds no card of the suit.
void Scelgo_la_minore(Stato& s, uint8_t seme_);

// The high card of the suit: Asso, 2, 3, then Re down to 4. Writes Posto_Scelto, 0 when the
// seat holds no card of the suit.
void Scelgo_la_Maggiore(Stato& s, uint8_t seme_);

// A low card from the seat's weakest suit, preferring suits without honours. Writes
// Posto_Scelto and Carta_Scelta.
void Scelgo_una_minore(Stato& s, Casuale& caso);

}  // namespace tressette
