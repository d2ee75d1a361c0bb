// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/match_count.h"

#include <algorithm>
#include <cstdlib>

#include "form/view_state.h"

namespace tressette {

namespace {

// Turns a finished match, kept by side, into the two-pair form the record counts. The person's
// side is worked out from the rule book, since its number may differ from pair A's; every other
// side falls into pair B.
constexpr int kLatoA = 1, kLatoB = 2;  // the record's pairs: the person's, the others

int latoDellaPersona(const Regolamento& r) {
    return latoDi(r, kPostoDellaPersona);
}

uint8_t metaDelRegistro(const Regolamento& r) {
    int migliore = 0;
    // The strict comparison keeps the earlier entry on a tie: a target of 26 lies 5 from both 21
    // and 31 and gives index 0.
    for (int m = 1; m < kMeteRegistrate; ++m) {
        if (std::abs(kMeteDelRegistro[m] - r.meta) < std::abs(kMeteDelRegistro[migliore] - r.meta))
            migliore = m;
    }
    return static_cast<uint8_t>(migliore);
}

}  // namespace

Esito esitoDellaPersona(const Regolamento& r, const PerLato<uint8_t>& totali) {
    return latoVincente(r, totali) == latoDellaPersona(r) ? Esito::Vinta : Esito::Persa;
}

PartitaGiocata partitaPerIlRegistro(const Regolamento& r, const FineDellaPartita& fine,
                                    const PerLato<std::vector<Terzi>>& punti,
                                    const std::vector<PerLato<uint8_t>>& accusi) {
    const int persona = latoDellaPersona(r);
    PartitaGiocata g;
    g.partita.quando = fine.quando;
    g.partita.livello = fine.livello;
    g.partita.meta = metaDelRegistro(r);
    g.partita.esito = fine.esito;
    g.smazzate = static_cast<uint32_t>(std::max(fine.smazzate, 0));
    for (int lato = 1; lato <= lati(r); ++lato) {
        const int pari = lato == persona ? kLatoA : kLatoB;
        // If there were three sides with totals 21, 15 and 18, the person's first, A would get 21
        // and B 18.
        if (pari == kLatoA)
            g.partita.puntiA = fine.totali[lato];
        else
            g.partita.puntiB = std::max<int>(g.partita.puntiB, fine.totali[lato]);
        for (int k = 1; k <= fine.smazzate; ++k) {
            // Deals are numbered from 1, so entry 0 is not read; a deal the lists do not reach
            // adds nothing.
            if (k < static_cast<int>(punti[lato].size()))
                g.punti[pari] += static_cast<uint64_t>(puntiInteri(punti[lato][k]));
            if (k < static_cast<int>(accusi.size())) g.accusi[pari] += accusi[k][lato];
        }
    }
    return g;
}

}  // namespace tressette
