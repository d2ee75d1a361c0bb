// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions for the Esperto's tests: whole deals played out without the window, with every
// position kept just before its card was chosen.

#include <vector>

#include "ai/card_choice.h"
#include "deal_driver.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette::prova {

// A budget small enough for the tests: a handful of worlds per choice.
constexpr uint16_t kTempoProva = 1;

// The levels of the seats 1..4, the search at the tests' small budget.
inline Livelli livelliDeiPosti(const std::array<uint8_t, 5>& livelli) {
    Livelli l;
    l.tempoMs = kTempoProva;
    for (int posto = 1; posto <= kPosti; ++posto) l.perPosto[posto] = livelli[posto];
    return l;
}

// The positions of `smazzate` deals played by the seats at the given levels (seat 1..4), each
// taken as the trick loop leaves it when the seat's choice starts (its card counted in
// Carte_Giocate, its declarations announced in the second trick).
inline std::vector<Stato> posizioniDiSmazzate(int smazzate, uint32_t seme,
                                              std::array<uint8_t, 5> livelli = {},
                                              uint8_t chiamateTutti = 1) {
    std::vector<Stato> out;
    Casuale caso(semiInSequenza(seme));
    SmazzataSenzaFinestra d(caso);
    d.s.Chiamate_Tutti = chiamateTutti;
    d.livelli = livelliDeiPosti(livelli);
    for (int k = 0; k < smazzate; ++k) {
        d.mescolaEDistribuisci(k % kPosti + 1);
        while (!d.finita()) {
            d.inizioTurno();
            out.push_back(d.s);
            scelgo_carta_da_giocare(d.s, caso, d.livelli);
            d.registra();
        }
    }
    return out;
}

}  // namespace tressette::prova
