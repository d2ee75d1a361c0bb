// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rule_book.h"

namespace tressette {

Regolamento regoleClassiche(uint8_t meta, uint8_t chiamate) {
    Regolamento r;
    r.meta = meta;
    r.chiamate = chiamate;
    return r;
}

namespace {
// The most points of any side, and how many sides have them.
struct Massimo {
    int punti = -1;
    int lati = 0;
};
Massimo massimo(const Regolamento& r, const std::array<uint8_t, kLatiMassimi + 1>& totali) {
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

bool partitaFinita(const Regolamento& r, const std::array<uint8_t, kLatiMassimi + 1>& totali) {
    const Massimo m = massimo(r, totali);
    return m.punti >= r.meta && m.lati == 1;
}

int latoVincente(const Regolamento& r, const std::array<uint8_t, kLatiMassimi + 1>& totali) {
    const Massimo m = massimo(r, totali);
    for (int lato = 1; lato <= lati(r); ++lato) {
        if (totali[lato] == m.punti) return lato;
    }
    return 0;
}

}  // namespace tressette
