// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rule_book.h"

#include <algorithm>

#include "rules/trick_points.h"

namespace tressette {

// Admits rule books, settles deals into match totals and finds the end of a match and its winner.
// A rule book passes only if it equals the classic one rebuilt from its own target and calls, so a
// change in any other field refuses it. Deals are counted in thirds, totals in whole points.
bool regoleAmmesse(const Regolamento& r) {
    return std::find(kMeteClassiche.begin(), kMeteClassiche.end(), r.meta) !=
               kMeteClassiche.end() &&
           (r.chiamate == kChiamateDiTutti || r.chiamate == kChiamateDiChiApre) &&
           r == regoleClassiche(r.meta, r.chiamate);
}

namespace {
// Clamps in int before narrowing: 250 + 10 gives 255, where a plain cast would wrap to 4.
uint8_t totale(int punti) {
    return static_cast<uint8_t>(std::clamp(punti, 0, UINT8_MAX));
}
}  // namespace

void saldoDellaSmazzata(const Regolamento& r, int ultimaPresa, PerLato<SaldoDelLato>& perLato,
                        PerLato<uint8_t>& totali) {
    // Comes before the loop so that the point reaches the total: 8 thirds become 11, are stored as
    // 9 and add 3 points.
    perLato[latoDi(r, ultimaPresa)].smazzata += kUltimaMano;
    for (int lato = 1; lato <= lati(r); ++lato) {
        SaldoDelLato& l = perLato[lato];
        l.carte = puntiInteri(l.carte) * kTerziPerPunto;
        l.smazzata = puntiInteri(l.smazzata) * kTerziPerPunto;
        totali[lato] = totale(totali[lato] + puntiInteri(l.smazzata));
    }
}

void annulloDellaSmazzata(const Regolamento& r, const PerLato<Terzi>& smazzata,
                          PerLato<uint8_t>& totali) {
    for (int lato = 1; lato <= lati(r); ++lato)
        totali[lato] = totale(totali[lato] - puntiInteri(smazzata[lato]));
}

// With 35 thirds and two sides, caduti starts at 4 and falls to 2, the first value that leaves a
// multiple of three: 33 thirds, 11 points.
int puntiMinimiDellaSmazzata(const Regolamento& r) {
    Terzi mazzo = kUltimaMano;
    for (int c = 1; c <= kCarte; ++c) mazzo += terziCarta(static_cast<uint8_t>(c));
    // Each side drops less than a point: the thirds dropped are at most two a side, and leave a
    // whole number of points.
    int caduti = std::min(mazzo, (kTerziPerPunto - 1) * lati(r));
    while ((mazzo - caduti) % kTerziPerPunto != 0) --caduti;
    return puntiInteri(mazzo - caduti);
}

namespace {
// The most points of any side, and how many sides have them.
struct Massimo {
    // Starts below zero so that a side with 0 points still counts as the most.
    int punti = -1;
    int lati = 0;
};
Massimo massimo(const Regolamento& r, const PerLato<uint8_t>& totali) {
    Massimo m;
    for (int lato = 1; lato <= lati(r); ++lato) {
        if (totali[lato] > m.punti) {
            m = {totali[lato], 1};
        } else if (totali[lato] == m.punti) {
            ++m.lati;
        }
    }
    return m;
}
}  // namespace

bool partitaFinita(const Regolamento& r, const PerLato<uint8_t>& totali) {
    const Massimo m = massimo(r, totali);
    // To 21, a 22-22 tie plays on and 23-22 ends the match.
    return m.punti >= r.meta && m.lati == 1;
}

int latoVincente(const Regolamento& r, const PerLato<uint8_t>& totali) {
    const Massimo m = massimo(r, totali);
    for (int lato = 1; lato <= lati(r); ++lato) {
        // On a tie the lowest side number is returned, so the result names a winner only once
        // partitaFinita is true.
        if (totali[lato] == m.punti) return lato;
    }
    return 0;
}

}  // namespace tressette
