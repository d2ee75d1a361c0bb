// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/declaration_lines.h"

#include "form/texts.h"

namespace tressette {

// The result is empty when the seat has nothing to declare, and dichiaro_accuso then shows no box.
std::vector<std::string> righeAccuso(const Stato& s, int posto) {
    const Dichiarazione& d = s.Accuso_Dichiarato[posto];
    const auto tr = [&](Testo t) -> const std::string& { return testo(s.Lingua, t); };
    std::vector<std::string> righe;
    auto aggiungi = [&](std::string riga) {
        // The fixed width lets dichiaro_accuso join the lines without line breaks and leave the
        // box to wrap them.
        riga.resize(kLarghezzaRigaAccuso, ' ');
        righe.push_back(std::move(riga));
    };
    for (int c = 1; c <= kSemi; ++c) {
        if (c <= 3) {
            // Besides kAccusoQuattro, an entry may be an index 1..kSemi into Nomi_Semi; another
            // value, such as 0, adds no line.
            if (d.valore[c] == kAccusoQuattro) {
                aggiungi(tr(Testo::AccusoQuattro) + s.Nomi_Accuso[c]);
            } else if (d.valore[c] >= 1 && d.valore[c] <= kSemi) {
                aggiungi(componi(tr(Testo::AccusoBuongioco),
                                 {s.Nomi_Accuso[c], s.Nomi_Semi[d.valore[c]]}));
            }
        }
        if (d.seme[c] == kAccusoNapoletana) aggiungi(tr(Testo::AccusoNapoletana) + s.Nomi_Semi[c]);
    }
    return righe;
}

}  // namespace tressette
