// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/game_state.h"

namespace tressette {

// Sorts slots 1..10 of a seat's hand in place: by suit (Denari, Coppe, Bastoni, Spade) and
// within a suit from the strongest card down (3, 2, Asso, Re, Cavallo, Fante, 7, 6, 5, 4).
// Memoria is not touched: it is kept by value, not by slot.
void ordinoMano(Stato& s, int Trn);

}  // namespace tressette
