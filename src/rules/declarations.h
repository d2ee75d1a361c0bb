// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Declarations (accuso): four aces, twos or threes score 4; three of them score 3 (the missing
// suit named); the napoletana, Asso, 2 and 3 of one suit, scores 3. One card may count in a
// three or four of a kind and in a napoletana at once. The hands are examined as dealt, when the
// rule book has declarations.

#include <string>
#include <vector>

#include "rules/game_state.h"

namespace tressette {

constexpr int kPuntiQuattro = 4;
constexpr int kPuntiTre = 3;
constexpr int kPuntiNapoletana = 3;

// Fills Accusi from the dealt hands, Accuso_Dichiarato with what each seat at the table will
// announce, and adds each seat's declaration points to Punti_Accuso; without declarations in
// the rule book, nothing is found.
void esamino_accuso(Stato& s);

}  // namespace tressette
