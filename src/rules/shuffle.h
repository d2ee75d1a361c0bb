// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// Fills Mazzo(1..40) with a random order of the 40 card codes. The generator is seeded again
// before every shuffle; each position receives a card chosen uniformly among those not yet
// placed (draws of an empty scratch entry are repeated).
void Mescola(Stato& s, Casuale& casuale);

// True when Mazzo(1..40) holds every card code 1..40 exactly once: only such a deck may be
// drawn from or dealt.
bool mazzoCompleto(const Stato& s);

}  // namespace tressette
