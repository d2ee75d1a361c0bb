// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/seat_geometry.h"

#include <cmath>

namespace tressette {

namespace {

constexpr double kQuartoDiGiro = 1.570796;
// Signs for the volo's dart along each axis: y grows downwards, so up is negative. A seat's dart
// moves on one axis and has 0 on the other.
constexpr int kSu = -1, kGiu = 1, kSinistra = -1, kDestra = 1;

// Centro_X, Centro_Y, Larg_Carta, Alt_Carta and a constant, in that order.
constexpr Misura m(float cx, float cy, float l, float h, float k) {
    // For example, m(0, 2, 0, -1, -20) gives 2 x Centro_Y - Alt_Carta - 20, which leaves 20 units
    // between an upright card's lower edge and twice Centro_Y.
    return {cx, cy, l, h, k};
}

// By place: Basso, Destra, Alto, Sinistra.
constexpr GeometriaPosto kGeometria[kLuoghi] = {
    // At the bottom: the window's own seat, its hand face up.
    {.mano = {m(1, 0, -2.8f, 0, 0), m(0, 2, 0, -1, -20)},
     .manoInOrizzontale = true,
     .tavolo = {m(1, 0, 0, 0, 3), m(0, 1, 0, 0, 3)},
     .sollevata = {m(1, 0, 2, 0, 0), m(0, 2, 0, -2, -23)},
     .sorteggio = {m(1, 0, -0.5f, 0, 0), m(0, 2, 0, -1.2f, 0)},
     .etichetta = {m(1, 0, -0.5f, 0, 0), m(0, 2, 0, 0, -16)},
     .accuso = {m(1, 0, 0, 0, 0), m(0, 2, 0, -1, -24)},
     .accusoW = 0.5f,
     .accusoH = 1,
     .dorsiDa = {},
     .dorsiA = {},
     .voloVerticale = kSu,
     .voloLaterale = 0},
    // On the right.
    {.mano = {m(2, 0, 0, -1, -5), m(0, 1, -2.6f, 0, 0)},
     .manoInOrizzontale = false,
     .tavolo = {m(1, 0, 0, 0, 3), m(0, 1, 0, -1, -3)},
     .sollevata = {m(1, 0, 1.8f, 0, 0), m(0, 1, 0, -0.5f, 0)},
     .sorteggio = {m(2, 0, -1, 0, -10), m(0, 1, 0, -0.5f, 0)},
     .etichetta = {m(2, 0, 0, -1, -25), m(0, 1, 0, 0, -50)},
     .accuso = {m(2, 0, 0, -1, -30), m(0, 1, 0, 0, 0)},
     .accusoW = 1,
     .accusoH = 0.5f,
     .dorsiDa = {m(2, 0, 0, -1, -5), m(0, 1, -2.6f, 0, 0)},
     .dorsiA = {m(2, 0, 0, 0, -4), m(0, 1, 2.9f, 0, 1)},
     .voloVerticale = 0,
     .voloLaterale = kSinistra},
    // At the top.
    {.mano = {m(1, 0, -2.8f, 0, 0), m(0, 0, 0, 0, 25)},
     .manoInOrizzontale = true,
     .tavolo = {m(1, 0, -1, 0, -3), m(0, 1, 0, -1, -3)},
     .sollevata = {m(1, 0, -3, 0, 0), m(0, 0, 0, 1, 28)},
     .sorteggio = {m(1, 0, -0.5f, 0, 0), m(0, 0, 0, 0.2f, 0)},
     .etichetta = {m(1, 0, -0.5f, 0, 0), m(0, 0, 0, 0, 6)},
     .accuso = {m(1, 0, 0, 0, 0), m(0, 0, 0, 1, 30)},
     .accusoW = 0.5f,
     .accusoH = 0,
     .dorsiDa = {m(1, 0, -2.8f, 0, 0), m(0, 0, 0, 0, 25)},
     .dorsiA = {m(1, 0, 2.7f, 0, 0), m(0, 0, 0, 1, 26)},
     .voloVerticale = kGiu,
     .voloLaterale = 0},
    // On the left.
    {.mano = {m(0, 0, 0, 0, 5), m(0, 1, -2.6f, 0, 0)},
     .manoInOrizzontale = false,
     .tavolo = {m(1, 0, -1, 0, -3), m(0, 1, 0, 0, 3)},
     .sollevata = {m(1, 0, -2.8f, 0, 0), m(0, 1, 0, -0.5f, 0)},
     .sorteggio = {m(0, 0, 0, 0, 15), m(0, 1, 0, -0.5f, 0)},
     .etichetta = {m(0, 0, 0, 1, 20), m(0, 1, 0, 0, -50)},
     .accuso = {m(0, 0, 0, 1, 30), m(0, 1, 0, 0, 0)},
     .accusoW = 0,
     .accusoH = 0.5f,
     .dorsiDa = {m(0, 0, 0, 0, 5), m(0, 1, -2.6f, 0, 0)},
     .dorsiA = {m(0, 0, 0, 1, 6), m(0, 1, 2.9f, 0, 1)},
     .voloVerticale = 0,
     .voloLaterale = kDestra},
};

}  // namespace

// The place is the index, so kGeometria must keep the order of Luogo.
const GeometriaPosto& geometria(Luogo l) {
    return kGeometria[static_cast<int>(l)];
}

// On a table shown from seat 1, seat 3 gives (3 - 1) % 4 = 2, which is Alto.
const GeometriaPosto& geometria(const Vista& v, int posto) {
    return geometria(luogo(v, posto));
}

Posizione postoInMano(const Vista& v, int posto, int slot) {
    const GeometriaPosto& g = geometria(v, posto);
    // Slots count from 1 and are half a card apart: slot 1 adds nothing, slot 10 adds 4.5 card
    // widths. Hands at the sides use the width too, because their backs lie sideways and are
    // Larg_Carta high.
    const float passo = static_cast<float>(slot - 1) * v.Larg_Carta / 2;
    Posizione p = g.mano.in(v);
    (g.manoInOrizzontale ? p.x : p.y) += passo;
    return p;
}

Posizione postoSulTavolo(const Vista& v, int posto) {
    return geometria(v, posto).tavolo.in(v);
}

Posizione versoIlVincitore(const Vista& v, int posto, float carte) {
    // A quarter turn a place, from the bottom's quarter turn.
    const double theta = (static_cast<int>(luogo(v, posto)) + 1) * kQuartoDiGiro;
    const double L = v.Larg_Carta;
    // The signs turn the angle into screen directions: Basso has a quarter turn, sine 1, so the
    // point lies below the centre; Destra has a half turn, cosine -1, so it lies to the right. The
    // card's width measures the distance on both axes.
    return {static_cast<float>(v.Centro_X - carte * L * std::cos(theta)),
            static_cast<float>(v.Centro_Y + carte * L * std::sin(theta))};
}

void dipingoDorso(const Vista& v, Superficie& superficie, int posto, int slot) {
    const Posizione q = postoInMano(v, posto, slot);
    if (geometria(v, posto).manoInOrizzontale) {
        superficie.dipingi(kDorsoVerticale, q.x, q.y, v.Larg_Carta, v.Alt_Carta);
    } else {
        superficie.dipingi(kDorsoOrizzontale, q.x, q.y, v.Alt_Carta, v.Larg_Carta);
    }
}

void ridipingoDorsi(const Stato& s, const Vista& v, Superficie& superficie, int posto) {
    const GeometriaPosto& g = geometria(v, posto);
    const Posizione da = g.dorsiDa.in(v), a = g.dorsiA.in(v);
    // The whole area is cleared first because the backs overlap, so a played card's strip cannot
    // be erased alone. At the bottom both corners are empty measures and the rectangle has no
    // extent.
    superficie.rettangoloPieno(da.x, da.y, a.x, a.y, kVerdeTavolo);
    // Ascending order lets each back cover half of the one before it. A slot whose value is above
    // kGiocata is passed over and the others keep their places, so the row is not closed up.
    for (int i = 1; i <= kCartePerMano; ++i) {
        if (s.Mani[posto][i] <= kGiocata) dipingoDorso(v, superficie, posto, i);
    }
}

}  // namespace tressette
