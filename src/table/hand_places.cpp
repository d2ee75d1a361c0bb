// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/hand_places.h"

namespace tressette {

// Turns a seat and slot into table coordinates, and paints or repaints the rows of backs from the
// same numbers. Slots lie half a card width apart, so slot 1 starts the row, slot 10 starts 4.5 L
// further on and a full row is 5.5 L long. ridipingoDorsi erases that stretch and has dipingoDorso
// paint each back where postoInMano puts it, so the two must change together.
Posizione postoInMano(const Vista& v, int posto, int slot) {
    const float L = v.Larg_Carta, H = v.Alt_Carta;
    const float passo = static_cast<float>(slot - 1) * L / 2;
    switch (posto) {
        case 1:
            return {v.Centro_X - 2.8f * L + passo, 2 * v.Centro_Y - H - 20};
        case 2:
            return {2 * v.Centro_X - H - 5, v.Centro_Y - 2.6f * L + passo};
        case 3:
            return {v.Centro_X - 2.8f * L + passo, 25};
        default:
            return {5, v.Centro_Y - 2.6f * L + passo};
    }
}

Posizione postoSulTavolo(const Vista& v, int posto) {
    const float L = v.Larg_Carta, H = v.Alt_Carta;
    switch (posto) {
        case 1:
            return {v.Centro_X + 3, v.Centro_Y + 3};
        case 2:
            return {v.Centro_X + 3, v.Centro_Y - H - 3};
        case 3:
            return {v.Centro_X - L - 3, v.Centro_Y - H - 3};
        default:
            return {v.Centro_X - L - 3, v.Centro_Y + 3};
    }
}

void dipingoDorso(const Vista& v, Superficie& superficie, int posto, int slot) {
    const Posizione q = postoInMano(v, posto, slot);
    if (posto == 3) {
        superficie.dipingi(kDorsoVerticale, q.x, q.y, v.Larg_Carta, v.Alt_Carta);
    } else {
        // Side seats' backs lie sideways, so width and height change places.
        superficie.dipingi(kDorsoOrizzontale, q.x, q.y, v.Alt_Carta, v.Larg_Carta);
    }
}

void ridipingoDorsi(const Stato& s, const Vista& v, Superficie& superficie, int posto) {
    const float L = v.Larg_Carta, H = v.Alt_Carta;
    switch (posto) {
        case 3:
            // The right edge is that of slot 10: 4.5 L of steps plus one card width.
            superficie.rettangoloPieno(v.Centro_X - 2.8f * L, 25, v.Centro_X - 2.8f * L + 5.5f * L,
                                       H + 26, kVerdeTavolo);
            break;
        case 2:
            // From 2.6 L above the centre, 5.5 L of row ends 2.9 L below it; one unit more is
            // cleared.
            superficie.rettangoloPieno(2 * v.Centro_X - H - 5, v.Centro_Y - 2.6f * L,
                                       2 * v.Centro_X - 4, v.Centro_Y + 2.9f * L + 1, kVerdeTavolo);
            break;
        default:
            superficie.rettangoloPieno(5, v.Centro_Y - 2.6f * L, H + 6, v.Centro_Y + 2.9f * L + 1,
                                       kVerdeTavolo);
            break;
    }
    for (int i = 1; i <= kCartePerMano; ++i) {
        // Slots go in rising order so that each back overlaps the one before.
        if (s.Mani[posto][i] <= kGiocata) dipingoDorso(v, superficie, posto, i);
    }
}

}  // namespace tressette
