// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/trick_winner.h"

#include <utility>

namespace tressette {

void DETERMINO_TURNO(Stato& s) {
    for (int i = 1; i <= kPosti; ++i) {
        s.Ultima_Presa[i] = s.Tavolo[i];
        s.Ordine_Presa[i] = static_cast<uint8_t>(i);
    }
    const uint8_t semeGiocato = Seme(s.Tavolo[s.Primo_Di_Mano]);

    bool scambio;
    do {
        scambio = false;
        for (int i = 2; i <= kPosti; ++i) {
            if (piuForte(s.Tavolo[i], s.Tavolo[i - 1])) {
                std::swap(s.Tavolo[i - 1], s.Tavolo[i]);
                std::swap(s.Ordine_Presa[i - 1], s.Ordine_Presa[i]);
                scambio = true;
            }
        }
    } while (scambio);

    // Only the strongest card of the suit led wins; a stronger card of another suit never does.
    for (int i = 1; i <= kPosti; ++i) {
        if (Seme(s.Tavolo[i]) == semeGiocato) {
            s.Turno = s.Primo_Di_Mano = s.Ordine_Presa[i];
            return;
        }
    }
}

}  // namespace tressette
