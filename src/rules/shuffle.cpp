// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/shuffle.h"

#include <bitset>

namespace tressette {

// Index 0 of the scratch array is no card: its entry is 0 from the start, so drawing it is
// repeated like drawing a placed card.
void Mescola(Stato& s, Casuale& casuale) {
    std::array<int16_t, kCarte + 1> Mazzo_Base{};  // the cards not yet placed, 0 once placed
    for (int i = 1; i <= kCarte; ++i) Mazzo_Base[i] = static_cast<int16_t>(i);
    casuale.reseed();
    for (int i = 1; i <= kCarte; ++i) {
        int k;
        do {
            k = static_cast<int>(casuale.r() * (kCarte + 1));  // 0..40
        } while (Mazzo_Base[k] == 0);
        s.Mazzo[i] = Mazzo_Base[k];
        Mazzo_Base[k] = 0;
    }
}

bool mazzoCompleto(const Stato& s) {
    std::bitset<kCarte + 1> visto;
    for (int i = 1; i <= kCarte; ++i) {
        const int c = s.Mazzo[i];
        // The range test must come first, as it guards the index into visto. Forty codes in 1..40
        // without a repeat are necessarily all of them, so no count follows.
        if (c < 1 || c > kCarte || visto[c]) return false;
        visto[c] = true;
    }
    return true;
}

}  // namespace tressette
