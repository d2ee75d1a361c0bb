// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"

namespace tressette {

// Finds the winner of the trick in Tavolo: the strongest card of the suit led by Primo_Di_Mano.
// Copies the trick by seat into Ultima_Presa, sorts Tavolo in place by strength (strongest
// first, suits ignored, equal strengths keep their seat order) carrying the seats along in
// Ordine_Presa, and sets Turno and Primo_Di_Mano to the winner.
void DETERMINO_TURNO(Stato& s);

}  // namespace tressette
