// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/declarations.h"

namespace tressette {

void esamino_accuso(Stato& s) {
    // Both tables are rebuilt at each call, but Punti_Accuso is only added to: it must be zero
    // beforehand, or the points pile up.
    s.Accusi = {};
    s.Accuso_Dichiarato = {};
    if (!s.Regole.accusi) return;
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (!inGioco(s.Regole, posto)) continue;
        for (int n = 1; n <= kCartePerMano; ++n) {
            // A played entry counts as the card it was: 103 gives 3.
            const uint8_t c =
                s.Mani[posto][n] > kGiocata ? s.Mani[posto][n] - kGiocata : s.Mani[posto][n];
            // A Re gives 0 here, so the lower bound below leaves it out.
            const int v = c % 10;
            if (c != 0 && v >= 1 && v <= 3) s.Accusi[posto][v][Seme(c)] = 1;
        }
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (!inGioco(s.Regole, posto)) continue;
        Dichiarazione& d = s.Accuso_Dichiarato[posto];
        for (int v = 1; v <= 3; ++v) {
            int semi = 0, mancante = 0;
            for (int seme = 1; seme <= kSemi; ++seme) {
                if (s.Accusi[posto][v][seme] == 1)
                    ++semi;
                else
                    mancante = seme;
            }
            if (semi == 4) {
                d.valore[v] = kAccusoQuattro;
                s.Punti_Accuso[posto] += kPuntiQuattro;
            } else if (semi == 3) {
                // Just one suit failed the test, so mancante names it: aces of suits 1, 2 and 4
                // store 3. The suits 1..4 can't be confused with kAccusoQuattro, 8.
                d.valore[v] = static_cast<uint8_t>(mancante);
                s.Punti_Accuso[posto] += kPuntiTre;
            }
        }
        // The same marks are read again by suit, so four aces with the 2 and 3 of one suit score 4
        // + 3 = 7.
        for (int seme = 1; seme <= kSemi; ++seme) {
            int valori = 0;
            for (int v = 1; v <= 3; ++v) valori += s.Accusi[posto][v][seme];
            if (valori == 3) {
                d.seme[seme] = kAccusoNapoletana;
                s.Punti_Accuso[posto] += kPuntiNapoletana;
            }
        }
    }
}

}  // namespace tressette
