// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/hand_sort.h"

#include <utility>

namespace tressette {

void ordinoMano(Stato& s, int Trn) {
    auto& mano = s.Mani[Trn];
    // First by card code, which orders the suits and, within each, Asso up to Re.
    bool scambio;
    do {
        scambio = false;
        for (int i = 2; i <= kCartePerMano; ++i) {
            if (mano[i] < mano[i - 1]) {
                std::swap(mano[i], mano[i - 1]);
                scambio = true;
            }
        }
    } while (scambio);
    // Then by strength within each suit.
    do {
        scambio = false;
        for (int i = 2; i <= kCartePerMano; ++i) {
            if (Seme(mano[i]) == Seme(mano[i - 1]) && forza(mano[i]) < forza(mano[i - 1])) {
                std::swap(mano[i], mano[i - 1]);
                scambio = true;
            }
        }
    } while (scambio);
}

}  // namespace tressette
