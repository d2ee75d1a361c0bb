// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shuffle.h"

#include <bitset>

namespace tressette {

// Fills Mazzo with the cards 1 to 40 in random order, and checks that a pack holds each card
// exactly once.
void Mescola(Stato& s, Casuale& casuale) {
    for (int i = 1; i <= kCarte; ++i) s.Mazzo_Base[i] = static_cast<int16_t>(i);
    casuale.reseed();
    for (int i = 1; i <= kCarte; ++i) {
        int k;
        // A card already dealt reads as zero in Mazzo_Base, so the draw is repeated until it hits
        // an unused one.
        do {
            k = static_cast<int>(casuale.r() * (kCarte + 1));  // 0..40
        } while (s.Mazzo_Base[k] == 0);
        s.Mazzo[i] = s.Mazzo_Base[k];
        s.Mazzo_Base[k] = 0;
    }
}

bool mazzoCompleto(const Stato& s) {
    std::bitset<kCarte + 1> visto;
    for (int i = 1; i <= kCarte; ++i) {
        const int c = s.Mazzo[i];
        if (c < 1 || c > kCarte || visto[c]) return false;
        visto[c] = true;
    }
    return true;
}

}  // namespace tressette
