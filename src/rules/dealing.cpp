// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/dealing.h"

namespace tressette {

int postoDelMazzetto(const Regolamento& r, int cartaro, int mazzetto) {
    int posto = primoDiMano(r, cartaro);
    // Batch 0 takes no step and stays with primoDiMano's seat.
    for (int i = 0; i < mazzetto; ++i) posto = prossimo(r, posto);
    return posto;
}

void distribuisciMazzo(Stato& s) {
    const Regolamento& r = s.Regole;
    for (int mazzetto = 0; mazzetto < mazzetti(r); ++mazzetto) {
        const int posto = postoDelMazzetto(r, s.Cartaro, mazzetto);
        // With ten cards a seat, slot 3 of batch 2 takes deck position 2 * 10 + 3 = 23. Slots
        // above carteDate keep what they held.
        for (int slot = 1; slot <= r.carteDate; ++slot)
            s.Mani[posto][slot] =
                static_cast<uint8_t>(s.Mazzo[posizioneNelMazzo(r, mazzetto, slot)]);
    }
}

}  // namespace tressette
