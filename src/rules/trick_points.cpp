// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trick_points.h"

namespace tressette {

// Keeps each side's points for a deal in thirds, from the first trick to settlement or
// cancellation. Card points go to both Punti_Carte and puntiSmazzata, while declarations go to
// puntiSmazzata alone. Turno must already name the trick's winner when points are given.
void attribuisco_punteggio(Stato& s) {
    Terzi v = 0;
    for (int i = 1; i <= cartePerPresa(s.Regole); ++i) v += terziCarta(s.Tavolo[i]);
    const int lato = latoDi(s.Regole, s.Turno);
    s.Punti_Carte[lato] += v;
    s.puntiSmazzata(lato, s.Smazzata) += v;
}

int puntiAccusoDelLato(const Stato& s, int lato) {
    int punti = 0;
    for (int posto = 1; posto <= kPosti; ++posto)
        if (latoDi(s.Regole, posto) == lato) punti += s.Punti_Accuso[posto];
    return punti;
}

void aggiungoPuntiAccuso(Stato& s) {
    // Declarations are held in whole points, so they are scaled to thirds first: 3 points add 9.
    for (int lato = 1; lato <= lati(s.Regole); ++lato)
        s.puntiSmazzata(lato, s.Smazzata) += puntiAccusoDelLato(s, lato) * kTerziPerPunto;
}

void saldoSmazzata(Stato& s) {
    const Regolamento& r = s.Regole;
    PerLato<SaldoDelLato> saldo{};
    // The rule book works on this copy, so both counters are loaded before the call and written
    // back after it.
    for (int lato = 1; lato <= lati(r); ++lato)
        saldo[lato] = {s.Punti_Carte[lato], s.puntiSmazzata(lato, s.Smazzata)};
    saldoDellaSmazzata(r, s.Turno, saldo, s.Totali);
    for (int lato = 1; lato <= lati(r); ++lato) {
        s.Punti_Carte[lato] = saldo[lato].carte;
        s.puntiSmazzata(lato, s.Smazzata) = saldo[lato].smazzata;
    }
}

void annulloSmazzata(Stato& s) {
    const Regolamento& r = s.Regole;
    PerLato<Terzi> smazzata{};
    // Read before the zeroing below, since the totals are corrected by these amounts.
    for (int lato = 1; lato <= lati(r); ++lato) smazzata[lato] = s.puntiSmazzata(lato, s.Smazzata);
    annulloDellaSmazzata(r, smazzata, s.Totali);
    for (int lato = 1; lato <= lati(r); ++lato) s.puntiSmazzata(lato, s.Smazzata) = 0;
}

}  // namespace tressette
