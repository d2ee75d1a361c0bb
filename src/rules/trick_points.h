// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card points, counted exactly in thirds: an Asso is worth one point, a 2, 3, Fante, Cavallo or
// Re one third, a 4 to 7 nothing. The 40 cards hold 4 points and 20 thirds; the last trick adds
// one point, and the fractions are dropped when the deal is settled, so a deal is worth 11.

#include "rules/game_state.h"

namespace tressette {

constexpr Terzi kUltimaMano = kTerziPerPunto;  // the last trick's point

// The value of one card in thirds.
constexpr Terzi terziCarta(uint8_t carta) {
    switch (ValCarta(carta)) {
        case 1:
            return kTerziPerPunto;
        case 2:
        case 3:
        case 8:
        case 9:
        case 10:
            return 1;
        default:
            return 0;
    }
}

// Whole points of a count of thirds, the fraction dropped.
constexpr int puntiInteri(Terzi t) {
    return t / kTerziPerPunto;
}

// Adds the points of the four cards in Tavolo to the pair of the trick's winner (Turno):
// to its entry of Punti_Carte and to its points of the current deal.
void attribuisco_punteggio(Stato& s);

// Adds each pair's declaration points (Punti_Accuso) to its points of the current deal.
void aggiungoPuntiAccuso(Stato& s);

// Settles the deal after its tenth trick (Turno holds the last trick's winner): the last-trick
// point, the fractions dropped, the deal's points added to the match totals.
void saldoSmazzata(Stato& s);

// Takes the current deal's settled points off the match totals and clears them, so that a
// replayed deal's points replace those of the deal it repeats.
void annulloSmazzata(Stato& s);

}  // namespace tressette
