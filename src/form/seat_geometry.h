// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each seat sits at the table: the one table of everything whose place depends on the seat.
// The person (seat 1) is at the bottom, seat 2 on the right, seat 3 (the partner) at the top,
// seat 4 on the left. Every place is a sum of the table's measures (its centre, the card's width
// and height) and a fixed offset, in table units.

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

// A coordinate: cx x Centro_X + cy x Centro_Y + l x Larg_Carta + h x Alt_Carta + k.
struct Misura {
    float cx = 0, cy = 0, l = 0, h = 0, k = 0;
    float in(const Vista& v) const {
        return cx * v.Centro_X + cy * v.Centro_Y + l * v.Larg_Carta + h * v.Alt_Carta + k;
    }
};

struct Punto {
    Misura x, y;
    Posizione in(const Vista& v) const { return {x.in(v), y.in(v)}; }
};

struct GeometriaPosto {
    Punto mano;              // slot 1 of the hand: the person's card, or a computer seat's back
    bool manoInOrizzontale;  // the hand runs to the right (seats 1 and 3) or downwards
    Punto tavolo;            // the played card's place, and the gathering point of a trick won
    Punto sollevata;         // where a played card stops first, beside its hand
    Punto sorteggio;         // the card drawn for the seat in the dealer draw
    Punto etichetta;         // the seat's name; seats 2 and 4 write it downwards, a letter a line
    Punto accuso;            // the declaration box, before its own size is taken into account
    float accusoW, accusoH;  // the share of the box's width and height taken off its corner
    Punto dorsiDa, dorsiA;   // the area of a computer seat's backs, repainted after each card
    // The volo's dart: towards the middle, up or down (NS) or sideways (EO).
    int voloVerticale, voloLaterale;
};

const GeometriaPosto& geometria(int posto);

// Top-left corner of slot n (1..10) of a seat's hand: the person's card, or the painted back of
// a computer seat. A card keeps its slot's place after the cards before it are played.
Posizione postoInMano(const Vista& v, int posto, int slot);

// A played card's place on the table: a two-by-two block around the centre, seat 1 bottom
// right, seat 2 top right, seat 3 top left, seat 4 bottom left. Also the gathering point of a
// trick won by that seat.
Posizione postoSulTavolo(const Vista& v, int posto);

// Where a gathered trick leaves the table towards its winner: a point `carte` card widths from
// the centre on the winner's side.
Posizione versoIlVincitore(const Vista& v, int posto, float carte);

// Paints the back of slot n of a computer seat (2, 3 or 4) on the drawing surface.
void dipingoDorso(const Vista& v, Superficie& superficie, int posto, int slot);

// Erases a computer seat's row and paints a back for each card it still holds.
void ridipingoDorsi(const Stato& s, const Vista& v, Superficie& superficie, int posto);

}  // namespace tressette
