// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the hands lie on the table. The person's cards form a fan along the bottom, each card
// over the right half of the one before; the computer hands are rows of painted backs, one
// back per slot, each overlapping the one before by half a card. A card keeps its slot's place
// after the cards before it are played.

#include <string>

#include "form/view_state.h"
#include "form/window_form.h"
#include "rules/game_state.h"

namespace tressette {

// The tag of a card picture while it lies in the person's hand and may be clicked.
inline const std::string kInMano = "jolly";

struct Posizione {
    float x = 0, y = 0;
};

// Top-left corner of slot n (1..10) of a seat's hand: the person's card, or the painted back of
// a computer seat. Computed in single precision, as the table's layout numbers are.
Posizione postoInMano(const Vista& v, int posto, int slot);

// A played card's place on the table: a two-by-two block around the centre, seat 1 bottom
// right, seat 2 top right, seat 3 top left, seat 4 bottom left. Also the gathering point of a
// trick won by that seat.
Posizione postoSulTavolo(const Vista& v, int posto);

// Paints the back of slot n of a computer seat (2, 3 or 4) on the drawing surface.
void dipingoDorso(const Vista& v, Superficie& superficie, int posto, int slot);

// Erases a computer seat's row and paints a back for each card it still holds.
void ridipingoDorsi(const Stato& s, const Vista& v, Superficie& superficie, int posto);

}  // namespace tressette
