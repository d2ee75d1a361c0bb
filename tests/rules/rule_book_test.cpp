// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/declarations.h"
#include "rules/game_state.h"
#include "rules/rule_book.h"

namespace tressette {
namespace {

TEST(RegoleClassiche, QuattroPostiInDueCoppie) {
    const Regolamento r = regoleClassiche();
    EXPECT_EQ(postiInGioco(r), 4);
    EXPECT_EQ(lati(r), 2);
    EXPECT_EQ(cartePerPresa(r), 4);
    EXPECT_EQ(presePerSmazzata(r), 10);
    Stato s;
    riempiCompagni(s);
    for (int posto = 1; posto <= kPosti; ++posto) {
        EXPECT_EQ(prossimo(r, posto), prossimo(posto)) << posto;
        EXPECT_EQ(compagnoDi(r, posto), s.Compagno[posto]) << posto;
        EXPECT_EQ(latoDi(r, posto), coppia(posto)) << posto;
    }
    for (int carta = 1; carta <= kCarte; ++carta) {
        EXPECT_EQ(annunciaAccusi(r, carta), annunciaAccusi(carta)) << carta;
        EXPECT_EQ(presaCompleta(r, carta), carta % 4 == 0) << carta;
        EXPECT_EQ(presaDellaCarta(r, carta), (carta - 1) / 4 + 1) << carta;
    }
    Regolamento senza = r;
    senza.accusi = false;
    for (int carta = 1; carta <= kCarte; ++carta) EXPECT_FALSE(annunciaAccusi(senza, carta));
}

TEST(Regolamento, DuePostiUnoDiFronteAllAltro) {
    Regolamento r;
    r.lato = {0, 1, 0, 2, 0};
    EXPECT_EQ(postiInGioco(r), 2);
    EXPECT_EQ(lati(r), 2);
    EXPECT_EQ(prossimo(r, 1), 3);
    EXPECT_EQ(prossimo(r, 3), 1);
    EXPECT_EQ(compagnoDi(r, 1), 0);
    EXPECT_FALSE(inGioco(r, 2));
    EXPECT_EQ(presePerSmazzata(r), 20);
    EXPECT_TRUE(presaCompleta(r, 2));
    EXPECT_FALSE(presaCompleta(r, 3));
}

struct CasoFine {
    int a, b, meta;
    bool finita;
    int vincente;
};

class FineDellaPartita : public ::testing::TestWithParam<CasoFine> {};

TEST_P(FineDellaPartita, UnLatoAllaMetaESenzaPari) {
    const CasoFine& c = GetParam();
    const Regolamento r = regoleClassiche(static_cast<uint8_t>(c.meta));
    const std::array<uint8_t, kLatiMassimi + 1> totali{0, static_cast<uint8_t>(c.a),
                                                       static_cast<uint8_t>(c.b)};
    EXPECT_EQ(partitaFinita(r, totali), c.finita);
    if (c.finita) {
        EXPECT_EQ(latoVincente(r, totali), c.vincente);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Totali, FineDellaPartita,
    ::testing::Values(CasoFine{21, 20, 21, true, 1}, CasoFine{19, 23, 21, true, 2},
                      CasoFine{21, 21, 21, false, 0}, CasoFine{20, 20, 21, false, 0},
                      CasoFine{30, 25, 31, false, 0}, CasoFine{32, 31, 31, true, 1},
                      CasoFine{0, 0, 21, false, 0}));

}  // namespace
}  // namespace tressette
