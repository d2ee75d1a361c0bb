// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/fallback_pick.h"

#include "rules/move.h"

namespace tressette {

namespace {
thread_local uint64_t ripieghi = 0;
}  // namespace

uint8_t estraiPosto(const PostiAmmessi& ammessi, Casuale& caso) {
    // Returning before the reseed leaves caso untouched when no slot qualifies.
    if (ammessi.quanti == 0) return 0;
    caso.reseed();
    // Truncation keeps the index below quanti only while r() is under 1: 0.99 with 3 slots gives
    // 2.
    return ammessi.posti[static_cast<int>(caso.r() * ammessi.quanti)];
}

uint8_t postoLegale(const Stato& s) {
    const InsiemeCarte ammesse = carteGiocabili(s, s.Turno);
    for (int n = 1; n <= kCartePerMano; ++n) {
        if (ammesse.contiene(s.Mani[s.Turno][n])) return static_cast<uint8_t>(n);
    }
    return 0;
}

// Nothing here resets the count, so measure a run by the difference between two readings.
uint64_t ripieghiUsati() {
    return ripieghi;
}

void contaRipiego() {
    ++ripieghi;
}

}  // namespace tressette
