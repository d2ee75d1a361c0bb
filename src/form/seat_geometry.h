// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each seat sits at the table. One function says at which of the four places a seat sits,
// given the seat the window shows the table from (Vista's Posto_Finestra): that seat at the
// bottom, the seat that plays after it on the right, then the top and the left. Today the window
// is the person's, seat 1, so seat 2 sits on the right, seat 3 (the partner) at the top and
// seat 4 on the left. The geometry table, by place, holds everything whose position depends on
// where a seat sits; every position is a sum of the table's measures (its centre, the card's
// width and height) and a fixed offset, in table units. Outside rules/, nothing else knows where
// a seat sits.

#include <string>

#include "form/view_state.h"
#include "form/window_form.h"
#include "rules/game_state.h"

namespace tressette {

// The tag of a card picture while it lies in the person's hand and may be clicked.
inline const std::string kInMano = "jolly";

// The four places around the table, as the window shows it.
enum class Luogo : int { Basso, Destra, Alto, Sinistra };
constexpr int kLuoghi = 4;

// The place of seat `posto` on a table shown from seat `daPosto`: seats follow one another
// round the table in the order of play, from the bottom to the right.
constexpr Luogo luogo(int posto, int daPosto) {
    return static_cast<Luogo>(((posto - daPosto) % kLuoghi + kLuoghi) % kLuoghi);
}
// The seat at place `l` of a table shown from seat `daPosto`.
constexpr int postoAl(Luogo l, int daPosto) {
    return (daPosto - 1 + static_cast<int>(l)) % kLuoghi + 1;
}
// The same for this window.
constexpr Luogo luogo(const Vista& v, int posto) {
    return luogo(posto, v.Posto_Finestra);
}
constexpr int postoAl(const Vista& v, Luogo l) {
    return postoAl(l, v.Posto_Finestra);
}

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
    Punto mano;              // slot 1 of the hand: a card face up, or a back
    bool manoInOrizzontale;  // the hand runs to the right (bottom and top) or downwards
    Punto tavolo;            // the played card's place, and the gathering point of a trick won
    Punto sollevata;         // where a played card stops first, beside its hand
    Punto sorteggio;         // the card drawn for the seat in the dealer draw
    Punto etichetta;         // the seat's name; at the sides written downwards, a letter a line
    Punto accuso;            // the declaration box, before its own size is taken into account
    float accusoW, accusoH;  // the share of the box's width and height taken off its corner
    Punto dorsiDa, dorsiA;   // the area of a hand of backs, repainted after each card
    // The volo's dart: towards the middle, up or down (NS) or sideways (EO).
    int voloVerticale, voloLaterale;
};

// The geometry of a place, and of the place where a seat sits at this window.
const GeometriaPosto& geometria(Luogo l);
const GeometriaPosto& geometria(const Vista& v, int posto);

// Top-left corner of slot n (1..10) of a seat's hand: a card face up, or a painted back. A card
// keeps its slot's place after the cards before it are played.
Posizione postoInMano(const Vista& v, int posto, int slot);

// A played card's place on the table: a two-by-two block around the centre, the seat at the
// bottom bottom right, on the right top right, at the top top left, on the left bottom left.
// Also the gathering point of a trick won by that seat.
Posizione postoSulTavolo(const Vista& v, int posto);

// Where a gathered trick leaves the table towards its winner: a point `carte` card widths from
// the centre on the winner's side.
Posizione versoIlVincitore(const Vista& v, int posto, float carte);

// Paints the back of slot n of a seat's hand on the drawing surface.
void dipingoDorso(const Vista& v, Superficie& superficie, int posto, int slot);

// Erases a seat's row of backs and paints a back for each card it still holds.
void ridipingoDorsi(const Stato& s, const Vista& v, Superficie& superficie, int posto);

}  // namespace tressette
