// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trick_points.h"

#include <algorithm>

namespace tressette {

namespace {
// Match totals are kept in a byte: a sum above 255 stays at 255 and a difference below 0 stays at
// 0, where a plain cast would wrap.
uint8_t totale(int punti) {
    return static_cast<uint8_t>(std::clamp(punti, 0, 255));
}
}  // namespace

// Turno must already name the winner, so DETERMINO_TURNO comes first; its sorting of Tavolo does
// not change the sum.
void attribuisco_punteggio(Stato& s) {
    Terzi v = 0;
    for (int i = 1; i <= kPosti; ++i) v += terziCarta(s.Tavolo[i]);
    if (coppia(s.Turno) == 1) {
        s.Punti_Carte[1] += v;
        s.puntiCoppiaA(s.Smazzata) += v;
    } else {
        s.Punti_Carte[2] += v;
        s.puntiCoppiaB(s.Smazzata) += v;
    }
}

void aggiungoPuntiAccuso(Stato& s) {
    s.puntiCoppiaA(s.Smazzata) += (s.Punti_Accuso[1] + s.Punti_Accuso[3]) * kTerziPerPunto;
    s.puntiCoppiaB(s.Smazzata) += (s.Punti_Accuso[2] + s.Punti_Accuso[4]) * kTerziPerPunto;
}

void saldoSmazzata(Stato& s) {
    Terzi& a = s.puntiCoppiaA(s.Smazzata);
    Terzi& b = s.puntiCoppiaB(s.Smazzata);
    (coppia(s.Turno) == 1 ? a : b) += kUltimaMano;
    // Each count is cut to a whole number of points but stays in thirds: 17 becomes 15, five
    // points.
    for (Terzi* t : {&s.Punti_Carte[1], &s.Punti_Carte[2], &a, &b}) {
        *t = puntiInteri(*t) * kTerziPerPunto;
    }
    s.Totali[1] = totale(s.Totali[1] + puntiInteri(a));
    s.Totali[2] = totale(s.Totali[2] + puntiInteri(b));
}

// Must run before the deal's entries are overwritten, since they are the only record of what to
// take off.
void annulloSmazzata(Stato& s) {
    Terzi& a = s.puntiCoppiaA(s.Smazzata);
    Terzi& b = s.puntiCoppiaB(s.Smazzata);
    s.Totali[1] = totale(s.Totali[1] - puntiInteri(a));
    s.Totali[2] = totale(s.Totali[2] - puntiInteri(b));
    a = b = 0;
}

}  // namespace tressette
