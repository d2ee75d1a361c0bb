// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/declarations.h"

namespace tressette {

void esamino_accuso(Stato& s) {
    s.Accusi = {};
    s.Accuso_Dichiarato = {};
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t c =
                s.Mani[posto][n] > kGiocata ? s.Mani[posto][n] - kGiocata : s.Mani[posto][n];
            const int v = c % 10;
            if (c != 0 && v >= 1 && v <= 3) s.Accusi[posto][v][Seme(c)] = 1;
        }
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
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
                d.valore[v] = static_cast<uint8_t>(mancante);
                s.Punti_Accuso[posto] += kPuntiTre;
            }
        }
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

std::vector<std::string> righeAccuso(const Stato& s, int posto) {
    const Dichiarazione& d = s.Accuso_Dichiarato[posto];
    std::vector<std::string> righe;
    auto aggiungi = [&](std::string riga) {
        riga.resize(kLarghezzaRigaAccuso, ' ');
        righe.push_back(std::move(riga));
    };
    for (int c = 1; c <= 4; ++c) {
        if (c <= 3) {
            if (d.valore[c] == kAccusoQuattro) {
                aggiungi("Quattro " + s.Nomi_Accuso[c]);
            } else if (d.valore[c] >= 1 && d.valore[c] <= 4) {
                aggiungi("Buongioco di " + s.Nomi_Accuso[c] + " (-" + s.Nomi_Semi[d.valore[c]] +
                         ")");
            }
        }
        if (d.seme[c] == kAccusoNapoletana) aggiungi("Napoletana a " + s.Nomi_Semi[c]);
    }
    return righe;
}

}  // namespace tressette
