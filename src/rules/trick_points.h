// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card points, counted exactly in thirds: an Asso is worth one point, a 2, 3, Fante, Cavallo or
// Re one third, a 4 to 7 nothing. The 40 cards hold 4 points and 20 thirds; the last trick adds
// one point (kUltimaMano), and the fractions are dropped when the deal is settled, so a deal is
// worth 11 to two sides. Each side's points are kept by the side the rule book gives a seat.

#include "rules/game_state.h"

namespace tressette {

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

// Adds the points of the trick's cards in Tavolo to the side of the trick's winner (Turno):
// to its entry of Punti_Carte and to its points of the current deal.
void attribuisco_punteggio(Stato& s);

// The declaration points (Punti_Accuso) of the seats of a side.
int puntiAccusoDelLato(const Stato& s, int lato);

// Adds each side's declaration points to its points of the current deal.
void aggiungoPuntiAccuso(Stato& s);

// Settles the deal after its last trick (Turno holds the last trick's winner) by the rule book:
// the last-trick point, the fractions dropped, the deal's points added to the match totals.
void saldoSmazzata(Stato& s);

// Takes the current deal's settled points off the match totals and clears them, so that a
// replayed deal's points replace those of the deal it repeats.
void annulloSmazzata(Stato& s);

}  // namespace tressette
