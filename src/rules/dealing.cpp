// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/dealing.h"

namespace tressette {

// Copies the deck into the hands, one batch to a seat, with the receiving seat worked out from the
// dealer.
int postoDelMazzetto(int cartaro, int mazzetto) {
    const int primo = prossimo(cartaro == 0 ? kPosti : cartaro);
    // Wraps within 1..4: first seat 3, batch 2 gives (3 - 1 + 2) % 4 + 1 = 1.
    return (primo - 1 + mazzetto) % kPosti + 1;
}

void distribuisciMazzo(Stato& s) {
    for (int mazzetto = 0; mazzetto < kPosti; ++mazzetto) {
        const int posto = postoDelMazzetto(s.Cartaro, mazzetto);
        for (int slot = 1; slot <= kCartePerMano; ++slot)
            s.Mani[posto][slot] = static_cast<uint8_t>(s.Mazzo[posizioneNelMazzo(mazzetto, slot)]);
    }
}

}  // namespace tressette
