// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "record/match_count.h"
#include "rules/game_state.h"

namespace tressette {
namespace {

// A match of three deals: side 1 scored 4, 6 and 12 points, side 2 7, 5 and 9; side 1 made one
// declaration in the first deal, side 2 two in the third.
struct Partita {
    PerLato<std::vector<Terzi>> punti = Punteggio::tabelleVuote();
    std::vector<PerLato<uint8_t>> accusi{{}, {0, 1, 0}, {}, {0, 0, 2}};
    FineDellaPartita fine;
    Partita() {
        const int lato1[] = {4, 6, 12}, lato2[] = {7, 5, 9};
        for (int k = 1; k <= 3; ++k) {
            punti[1][k] = lato1[k - 1] * kTerziPerPunto;
            punti[2][k] = lato2[k - 1] * kTerziPerPunto;
        }
        fine.livello = kLivelloEsperto;
        fine.esito = Esito::Vinta;
        fine.totali = {0, 22, 21};
        fine.smazzate = 3;
    }
};

TEST(ContoDelRegistro, IlLatoDellaPersonaELAltro) {
    const Partita p;
    const PartitaGiocata g = partitaPerIlRegistro(regoleClassiche(21), p.fine, p.punti, p.accusi);
    EXPECT_EQ(g.partita.puntiA, 22);
    EXPECT_EQ(g.partita.puntiB, 21);
    EXPECT_EQ(g.partita.meta, 0);
    EXPECT_EQ(g.partita.livello, kLivelloEsperto);
    EXPECT_EQ(g.partita.esito, Esito::Vinta);
    EXPECT_EQ(g.smazzate, 3u);
    EXPECT_EQ(g.punti, (std::array<uint64_t, 3>{0, 22, 21}));
    EXPECT_EQ(g.accusi, (std::array<uint32_t, 3>{0, 1, 2}));
    EXPECT_EQ(esitoDellaPersona(regoleClassiche(21), p.fine.totali), Esito::Vinta);
}

// The person's seat on side 2: the record's pair A is side 2.
TEST(ContoDelRegistro, LaPersonaSulSecondoLato) {
    Partita p;
    Regolamento r = regoleClassiche(31);
    r.lato = {0, 2, 1, 2, 1};
    p.fine.smazzate = 2;  // the third deal is not counted
    const PartitaGiocata g = partitaPerIlRegistro(r, p.fine, p.punti, p.accusi);
    EXPECT_EQ(g.partita.puntiA, 21);
    EXPECT_EQ(g.partita.puntiB, 22);
    EXPECT_EQ(g.partita.meta, 1);
    EXPECT_EQ(g.punti, (std::array<uint64_t, 3>{0, 12, 10}));
    EXPECT_EQ(g.accusi, (std::array<uint32_t, 3>{0, 0, 1}));
    EXPECT_EQ(esitoDellaPersona(r, {0, 32, 31}), Esito::Persa);
}

// Each seat for itself: the others' points and declarations together, the best of their
// totals; a target the record does not keep counts with the nearest.
TEST(ContoDelRegistro, OgniPostoPerSe) {
    Partita p;
    Regolamento r = regoleClassiche(41);
    r.lato = {0, 1, 2, 3, 4};
    p.punti[3][1] = 2 * kTerziPerPunto;
    p.accusi[1][4] = 1;
    p.fine.totali = {0, 22, 21, 2, 0};
    const PartitaGiocata g = partitaPerIlRegistro(r, p.fine, p.punti, p.accusi);
    EXPECT_EQ(g.partita.puntiA, 22);
    EXPECT_EQ(g.partita.puntiB, 21);
    EXPECT_EQ(g.partita.meta, 1);
    EXPECT_EQ(g.punti, (std::array<uint64_t, 3>{0, 22, 23}));
    EXPECT_EQ(g.accusi, (std::array<uint32_t, 3>{0, 1, 3}));
}

}  // namespace
}  // namespace tressette
