// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "rules/rule_book.h"
#include "rules/rule_options.h"

namespace tressette {
namespace {

// The classic game's seats: the side, the partner and the next seat of each.
TEST(RegoleClassiche, QuattroPostiInDueCoppie) {
    const Regolamento r = regoleClassiche();
    EXPECT_EQ(postiInGioco(r), 4);
    EXPECT_EQ(lati(r), 2);
    EXPECT_EQ(cartePerPresa(r), 4);
    EXPECT_EQ(presePerSmazzata(r), 10);
    constexpr int kLato[] = {0, 1, 2, 1, 2}, kCompagno[] = {0, 3, 4, 1, 2},
                  kProssimo[] = {0, 2, 3, 4, 1};
    for (int posto = 1; posto <= kPosti; ++posto) {
        EXPECT_EQ(latoDi(r, posto), kLato[posto]) << posto;
        EXPECT_EQ(compagnoDi(r, posto), kCompagno[posto]) << posto;
        EXPECT_EQ(compagnoDi(r, compagnoDi(r, posto)), posto) << posto;
        EXPECT_EQ(prossimo(r, posto), kProssimo[posto]) << posto;
    }
    // The seat after the dealer leads; with no dealer, seat 1.
    EXPECT_EQ(primoDiMano(r, 0), 1);
    EXPECT_EQ(primoDiMano(r, 4), 1);
    EXPECT_EQ(primoDiMano(r, 2), 3);
    for (int carta = 1; carta <= kCarte; ++carta) {
        EXPECT_EQ(annunciaAccusi(r, carta), carta >= 5 && carta <= 8) << carta;
        EXPECT_EQ(presaCompleta(r, carta), carta % 4 == 0) << carta;
        EXPECT_EQ(presaDellaCarta(r, carta), (carta - 1) / 4 + 1) << carta;
        EXPECT_EQ(nellUltimaPresa(r, carta), carta >= 37) << carta;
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
    EXPECT_EQ(primoDiMano(r, 3), 1);
    EXPECT_EQ(compagnoDi(r, 1), 0);
    EXPECT_FALSE(inGioco(r, 2));
    EXPECT_EQ(presePerSmazzata(r), 20);
    EXPECT_TRUE(presaCompleta(r, 2));
    EXPECT_FALSE(presaCompleta(r, 3));
    EXPECT_TRUE(nellUltimaPresa(r, 39));
    EXPECT_FALSE(nellUltimaPresa(r, 38));
}

// Only the rule books this program plays are taken from a file.
TEST(Regolamento, AmmesseSoloLeRegoleClassiche) {
    for (uint8_t meta : kMeteClassiche) {
        EXPECT_TRUE(regoleAmmesse(regoleClassiche(meta, kChiamateDiTutti))) << int(meta);
        EXPECT_TRUE(regoleAmmesse(regoleClassiche(meta, kChiamateDiChiApre))) << int(meta);
    }
    EXPECT_FALSE(regoleAmmesse(regoleClassiche(41)));
    EXPECT_FALSE(regoleAmmesse(regoleClassiche(21, kChiamateDiNessuno)));
    Regolamento r = regoleClassiche();
    r.accusi = false;
    EXPECT_FALSE(regoleAmmesse(r));
    r = regoleClassiche();
    r.lato = {0, 1, 2, 3, 4};
    EXPECT_FALSE(regoleAmmesse(r));
}

// The options give the target by their table of targets and who may call.
TEST(Regolamento, DalleOpzioni) {
    Stato s;
    riempiTabelleFisse(s);
    s.Punteggio_Scelto = 1;
    s.Chiamate_Tutti = kChiamateDiChiApre;
    seguoLeOpzioni(s);
    EXPECT_EQ(s.Regole, regoleClassiche(31, kChiamateDiChiApre));
    s.Punteggio_Scelto = 0;
    s.Chiamate_Tutti = kChiamateDiTutti;
    EXPECT_EQ(regoleDelleOpzioni(s), regoleClassiche(21, kChiamateDiTutti));
}

// The settlement by side: the last trick's point to the side of the seat that took it, each
// side's fraction dropped, the whole points added to its total.
TEST(Regolamento, SaldoPerLato) {
    Regolamento r;
    r.lato = {0, 1, 2, 3, 4};  // each seat for itself
    PerLato<SaldoDelLato> saldo{};
    saldo[1] = {8, 8 + 3 * kTerziPerPunto};  // 8 thirds and a declaration of 3
    saldo[2] = {10, 10};
    saldo[3] = {14, 14};
    saldo[4] = {0, 0};
    PerLato<uint8_t> totali{0, 1, 2, 254, 0};
    saldoDellaSmazzata(r, 3, saldo, totali);
    EXPECT_EQ(saldo[1].carte, 6);
    EXPECT_EQ(saldo[1].smazzata, 5 * kTerziPerPunto);
    EXPECT_EQ(saldo[2].smazzata, 3 * kTerziPerPunto);
    EXPECT_EQ(saldo[3].smazzata, 5 * kTerziPerPunto);  // 14 thirds and the last trick
    EXPECT_EQ(totali, (PerLato<uint8_t>{0, 6, 5, 255, 0}));
    annulloDellaSmazzata(r, {0, saldo[1].smazzata, saldo[2].smazzata, 0, 0}, totali);
    EXPECT_EQ(totali, (PerLato<uint8_t>{0, 1, 2, 255, 0}));
}

// A deal is worth 11 points to two sides, the fractions dropped; four sides may drop up to two
// thirds each.
TEST(Regolamento, PuntiMinimiDiUnaSmazzata) {
    EXPECT_EQ(puntiMinimiDellaSmazzata(regoleClassiche()), 11);
    Regolamento r;
    r.lato = {0, 1, 2, 3, 4};
    EXPECT_EQ(puntiMinimiDellaSmazzata(r), 9);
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
    const PerLato<uint8_t> totali{0, static_cast<uint8_t>(c.a), static_cast<uint8_t>(c.b)};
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

TEST(Regolamento, LeVariantiDelleOpzioni) {
    const Regolamento perdere = regoleAPerdere(31);
    EXPECT_EQ(postiInGioco(perdere), 4);
    EXPECT_EQ(lati(perdere), 4);
    for (int posto = 1; posto <= kPosti; ++posto) EXPECT_EQ(compagnoDi(perdere, posto), 0);
    EXPECT_EQ(perdere.scopo, Scopo::Evitare);
    for (int carta = 1; carta <= kCarte; ++carta) EXPECT_FALSE(annunciaAccusi(perdere, carta));

    const Regolamento due = regoleInDue(21, true);
    EXPECT_EQ(postiInGioco(due), 2);
    EXPECT_EQ(presePerSmazzata(due), 20);
    EXPECT_EQ(due.carteDate * postiInGioco(due) + due.monte, kCarte);
    // Each player announces with its first card.
    for (int carta = 1; carta <= kCarte; ++carta)
        EXPECT_EQ(annunciaAccusi(due, carta), carta <= 2) << carta;
    EXPECT_FALSE(annunciaAccusi(regoleInDue(21, false), 1));
}

}  // namespace
}  // namespace tressette
