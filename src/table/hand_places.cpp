// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/hand_places.h"

namespace tressette {

Posizione postoInMano(const Stato& s, int posto, int slot) {
    const float L = s.Larg_Carta, H = s.Alt_Carta;
    const float passo = static_cast<float>(slot - 1) * L / 2;
    switch (posto) {
        case 1:
            return {s.Centro_X - 2.8f * L + passo, 2 * s.Centro_Y - H - 20};
        case 2:
            return {2 * s.Centro_X - H - 5, s.Centro_Y - 2.6f * L + passo};
        case 3:
            return {s.Centro_X - 2.8f * L + passo, 25};
        default:
            return {5, s.Centro_Y - 2.6f * L + passo};
    }
}

Posizione postoSulTavolo(const Stato& s, int posto) {
    const float L = s.Larg_Carta, H = s.Alt_Carta;
    switch (posto) {
        case 1:
            return {s.Centro_X + 3, s.Centro_Y + 3};
        case 2:
            return {s.Centro_X + 3, s.Centro_Y - H - 3};
        case 3:
            return {s.Centro_X - L - 3, s.Centro_Y - H - 3};
        default:
            return {s.Centro_X - L - 3, s.Centro_Y + 3};
    }
}

void dipingoDorso(const Stato& s, Superficie& superficie, int posto, int slot) {
    const Posizione q = postoInMano(s, posto, slot);
    if (posto == 3) {
        superficie.dipingi({Figura::DorsoVerticale}, q.x, q.y, s.Larg_Carta, s.Alt_Carta);
    } else {
        superficie.dipingi({Figura::DorsoOrizzontale}, q.x, q.y, s.Alt_Carta, s.Larg_Carta);
    }
}

void ridipingoDorsi(const Stato& s, Superficie& superficie, int posto) {
    const float L = s.Larg_Carta, H = s.Alt_Carta;
    switch (posto) {
        case 3:
            superficie.rettangoloPieno(s.Centro_X - 2.8f * L, 25, s.Centro_X - 2.8f * L + 5.5f * L,
                                       H + 26, kVerdeTavolo);
            break;
        case 2:
            superficie.rettangoloPieno(2 * s.Centro_X - H - 5, s.Centro_Y - 2.6f * L,
                                       2 * s.Centro_X - 4, s.Centro_Y + 2.9f * L + 1, kVerdeTavolo);
            break;
        default:
            superficie.rettangoloPieno(5, s.Centro_Y - 2.6f * L, H + 6, s.Centro_Y + 2.9f * L + 1,
                                       kVerdeTavolo);
            break;
    }
    for (int i = 1; i <= kCartePerMano; ++i) {
        if (s.Mani[posto][i] <= kGiocata) dipingoDorso(s, superficie, posto, i);
    }
}

}  // namespace tressette
