// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/hand_queries.h"

#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

using namespace prova;

TEST(Quante, ContaISegniDellaRiga) {
    Posizione p;
    p.mano(2, {cop(1), cop(5), cop(10), bas(4)}).turno(2, 2);
    EXPECT_EQ(Quante(p.s, 2), 3);
    EXPECT_EQ(Quante(p.s, 3), 1);
    EXPECT_EQ(Quante(p.s, 1), 0);
    // Blanked positions (cards the seat played) are not counted.
    p.s.Memoria[2][2][5] = ' ';
    EXPECT_EQ(Quante(p.s, 2), 2);
    // Only the asking seat's rows are read.
    p.s.Turno = 3;
    EXPECT_EQ(Quante(p.s, 2), 0);
}

TEST(Quante, SemeFuoriDalleQuattroNonHaCarte) {
    // Seme_Esame holds 5 after a lead that found no rule and 0 before the first trick.
    Posizione p;
    p.mano(2, {den(4), spa(10)}).turno(2, 2);
    EXPECT_EQ(Quante(p.s, 0), 0);
    EXPECT_EQ(Quante(p.s, 5), 0);
    EXPECT_EQ(Ce(p.s, 5, 10), 0);
    EXPECT_EQ(Ce(p.s, 0, 10), 0);
    EXPECT_EQ(Trovo_Carta(p.s, 10, 5), 0);
}

TEST(Ce, RiportaUnoOZero) {
    Posizione p;
    p.mano(4, {spa(10), spa(1)}).turno(4, 1);
    EXPECT_EQ(Ce(p.s, 4, 10), 1);
    EXPECT_EQ(Ce(p.s, 4, 1), 1);
    EXPECT_EQ(Ce(p.s, 4, 9), 0);
    EXPECT_EQ(Ce(p.s, 4, 1) + Ce(p.s, 4, 2) + Ce(p.s, 4, 10), 2);  // callers add them up
}

TEST(Trovo_Carta, CercaSoloLeCarteNonGiocate) {
    Posizione p;
    p.mano(3, {den(4), bas(7), cop(2)}).giocate(3, {spa(3)}).turno(3, 1);
    EXPECT_EQ(Trovo_Carta(p.s, 7, 3), 2);
    EXPECT_EQ(Trovo_Carta(p.s, 2, 2), 3);
    EXPECT_EQ(Trovo_Carta(p.s, 5, 3), 0);
    // Played, even while Memoria still shows it.
    p.s.Memoria[3][4][3] = kSegnoTenuta;
    EXPECT_EQ(Trovo_Carta(p.s, 3, 4), 0);
    // Another seat's card.
    p.mano(2, {den(9)});
    EXPECT_EQ(Trovo_Carta(p.s, 9, 1), 0);
}

struct CasoUscita {
    const char* nome;
    int posto_che_gioca;  // 0: the card is still in seat 1's hand
    int16_t atteso;
};

class Carta_Uscita_Casi : public ::testing::TestWithParam<CasoUscita> {};

TEST_P(Carta_Uscita_Casi, VedeLeCarteGiocateDaOgniPosto) {
    const auto& c = GetParam();
    Posizione p;
    p.mano(1, {den(4)}).mano(2, {den(5)}).mano(3, {den(6)}).mano(4, {den(8)}).turno(3, 2);
    if (c.posto_che_gioca == 0) {
        p.mano(1, {den(4), cop(10)});
    } else {
        p.giocate(c.posto_che_gioca, {cop(10)});
    }
    EXPECT_EQ(Carta_Uscita(p.s, 10, 2), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Posti, Carta_Uscita_Casi,
                         ::testing::Values(CasoUscita{"InMano", 0, kFalso},
                                           CasoUscita{"DalPosto1", 1, kVero},
                                           CasoUscita{"DalPostoCheChiede", 3, kVero},
                                           CasoUscita{"DalPosto4", 4, kVero}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Carta_Uscita, TrovaLaCartaInQualsiasiPosto) {
    Posizione p;
    p.mano(4, {den(4), den(5), den(6), den(7), den(8), den(9)}).giocate(4, {cop(10)}).turno(2, 2);
    EXPECT_EQ(Carta_Uscita(p.s, 10, 2), kVero);  // played from slot 7
    EXPECT_EQ(Carta_Uscita(p.s, 9, 2), kFalso);
}

struct CasoVincente {
    const char* nome;
    int turno;
    std::array<uint8_t, 5> tavolo;
    uint8_t carta;
    int16_t atteso;
};

class Vincente : public ::testing::TestWithParam<CasoVincente> {};

TEST_P(Vincente, ConfrontaSoloIValori) {
    const auto& c = GetParam();
    Posizione p;
    p.s.Turno = static_cast<uint8_t>(c.turno);
    p.s.Tavolo = c.tavolo;
    EXPECT_EQ(vincente(p.s, c.carta), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Tavoli, Vincente,
    ::testing::Values(
        // First trick, only the leader's 5 on the table: the empty entries rank as a Re.
        CasoVincente{"CavalloControVuoti", 2, {0, cop(5), 0, 0, 0}, cop(9), kFalso},
        CasoVincente{"ReControVuoti", 2, {0, cop(5), 0, 0, 0}, cop(10), kVero},
        CasoVincente{"DueControVuoti", 2, {0, cop(5), 0, 0, 0}, cop(2), kVero},
        // Suits are ignored: a 3 of another suit defeats an Asso.
        CasoVincente{"AssoControTreDiAltroSeme", 3, {0, cop(4), spa(3), 0, cop(6)}, cop(1), kFalso},
        // An equal rank does not defeat the card.
        CasoVincente{"ParitaNonBatte", 4, {0, den(2), bas(4), cop(5), 0}, spa(2), kVero},
        // The asking seat's own entry is ignored, whatever it holds.
        CasoVincente{"PropriaVoceIgnorata", 3, {0, den(5), den(6), den(3), den(7)}, den(1), kVero},
        // From the second trick on, entries left over from the last trick count.
        CasoVincente{
            "AvanzoDellaPresaPrecedente", 2, {0, bas(2), bas(6), cop(1), bas(5)}, bas(1), kFalso}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette
