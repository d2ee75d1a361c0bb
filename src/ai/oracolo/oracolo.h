// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Oracolo": a yardstick for the simulator, never offered in the game. It sees every hand
// and plays the exact solver's best card for its pair; it makes no calls (its partner sees the
// cards as well) and answers no busso.

#include "ai/esperto/world_sampler.h"
#include "rules/game_state.h"

namespace tressette {

// Chooses and records the card of the seat in Turno as the Esperto does. Returns false, changing
// nothing, when the record of the deal does not add up.
bool sceltaOracolo(Stato& s);

// Every hand of the record, which only the Oracolo (and measures against it) may read.
esperto::World tutteLeMani(const Stato& s);

}  // namespace tressette
