// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/trick_points.h"

namespace tressette {
namespace {

// Checks how points move from a single trick to the match totals. Card points are counted in
// thirds: attribuisco_punteggio credits a trick to the pair of the seat in Turno, and
// saldoSmazzata later turns a deal's thirds into whole points, adds the last trick and updates
// Totali. Seats 1 and 3 form pair A, seats 2 and 4 pair B. The remaining tests take a settled deal
// back with annulloSmazzata and settle a deal numbered 11.
struct CasoPresa {
    std::array<int, 4> valori;
    Terzi terzi;
};

// gtest finds this overload through the parameter's namespace and prints it when a case fails,
// instead of the raw bytes.
void PrintTo(const CasoPresa& c, std::ostream* os) {
    *os << "valori " << c.valori[0] << " " << c.valori[1] << " " << c.valori[2] << " "
        << c.valori[3];
}

class ValorePresa : public ::testing::TestWithParam<CasoPresa> {};

TEST_P(ValorePresa, InTerzi) {
    Stato s;
    s.Smazzata = 1;
    s.Turno = 2;
    for (int i = 0; i < 4; ++i) s.Tavolo[i + 1] = codice(i + 1, GetParam().valori[i]);
    attribuisco_punteggio(s);
    EXPECT_EQ(s.Punti_Carte[2], GetParam().terzi);
    EXPECT_EQ(s.Punti_Smazzate[2][1], GetParam().terzi);
    EXPECT_EQ(s.Punti_Carte[1], 0);
}

// An ace is worth 3 thirds, a 2, a 3 or a figure 1, and 4 to 7 nothing: {8, 9, 10, 1} gives 1 + 1
// + 1 + 3 = 6.
INSTANTIATE_TEST_SUITE_P(Prese, ValorePresa,
                         ::testing::Values(CasoPresa{{3, 2, 4, 5}, 2}, CasoPresa{{1, 1, 1, 1}, 12},
                                           CasoPresa{{4, 5, 6, 7}, 0}, CasoPresa{{8, 9, 10, 1}, 6}),
                         [](const auto& info) {
                             std::string n = "Valori";
                             for (int v : info.param.valori) n += "_" + std::to_string(v);
                             return n;
                         });

// Plays a whole deal's worth of tricks with the given thirds for pair A and checks the
// settlement: each pair's deal points and the match totals.
struct CasoSaldo {
    Terzi terziA;    // card points taken by pair A, out of 32 thirds
    int ultimaMano;  // seat that took the last trick
    int accusoA, accusoB;
    int puntiA, puntiB;  // settled points of the deal
};

void PrintTo(const CasoSaldo& c, std::ostream* os) {
    *os << c.terziA << " terzi alla coppia A, ultima mano al posto " << c.ultimaMano << ", accusi "
        << c.accusoA << " e " << c.accusoB;
}

class Saldo : public ::testing::TestWithParam<CasoSaldo> {};

TEST_P(Saldo, UltimaManoFrazioniETotali) {
    const CasoSaldo& c = GetParam();
    Stato s;
    s.Smazzata = 2;
    s.Totali = {0, 5, 7};
    s.Punti_Accuso = {0, static_cast<uint8_t>(c.accusoA), static_cast<uint8_t>(c.accusoB), 0, 0};
    aggiungoPuntiAccuso(s);
    s.Punti_Carte = {0, c.terziA, 32 - c.terziA};
    s.Punti_Smazzate[1][2] += c.terziA;
    s.Punti_Smazzate[2][2] += 32 - c.terziA;
    s.Turno = static_cast<uint8_t>(c.ultimaMano);
    saldoSmazzata(s);
    EXPECT_EQ(s.Punti_Smazzate[1][2], c.puntiA * 3);
    EXPECT_EQ(s.Punti_Smazzate[2][2], c.puntiB * 3);
    EXPECT_EQ(s.Totali[1], 5 + c.puntiA);
    EXPECT_EQ(s.Totali[2], 7 + c.puntiB);
    // Declarations aside, a deal is always worth 11.
    EXPECT_EQ(c.puntiA + c.puntiB - c.accusoA - c.accusoB, 11);
}

// In the fourth case 32 thirds give 10 points with 2 thirds dropped; seat 3's last trick adds 1
// and the declarations 4, so pair A gets 15. Pair B keeps only its 7 declared points.
INSTANTIATE_TEST_SUITE_P(
    Smazzate, Saldo,
    ::testing::Values(CasoSaldo{9, 1, 0, 0, 4, 7},   // 9 thirds: 3 points, +1
                      CasoSaldo{16, 2, 0, 0, 5, 6},  // 16 and 16 thirds
                      CasoSaldo{0, 2, 3, 0, 3, 11},  // no trick: declarations only
                      CasoSaldo{32, 3, 4, 7, 15, 7}, CasoSaldo{17, 4, 0, 3, 5, 9}),
    [](const auto& info) {
        const CasoSaldo& c = info.param;
        return "Terzi" + std::to_string(c.terziA) + "Ultima" + std::to_string(c.ultimaMano) +
               "Accusi" + std::to_string(c.accusoA) + "_" + std::to_string(c.accusoB);
    });

TEST(Saldo, RipetizioneSostituisceLaSmazzata) {
    Stato s;
    s.Smazzata = 2;
    s.Totali = {0, 10, 4};
    s.Punti_Smazzate[1][2] = 8 * 3;
    s.Punti_Smazzate[2][2] = 3 * 3;
    s.Totali[1] += 8, s.Totali[2] += 3;
    annulloSmazzata(s);
    EXPECT_EQ(s.Totali[1], 10);
    EXPECT_EQ(s.Totali[2], 4);
    EXPECT_EQ(s.Punti_Smazzate[1][2], 0);
    EXPECT_EQ(s.Punti_Smazzate[2][2], 0);
}

TEST(Saldo, UndicesimaSmazzataAllargaLeTabelle) {
    Stato s;
    s.Smazzata = 11;
    s.Turno = 1;
    saldoSmazzata(s);
    ASSERT_GE(s.Punti_Smazzate[1].size(), 12u);
    EXPECT_EQ(s.Punti_Smazzate[1][11], 3);
    EXPECT_EQ(s.Totali[1], 1);
}

// The trick's points go to the side the rule book gives its winner: each seat for itself, seat
// 3 takes them alone, into its own tables.
TEST(ValorePresa, AlLatoDelVincitore) {
    Stato s;
    s.Regole.lato = {0, 1, 2, 3, 4};
    s.Smazzata = 1;
    s.Turno = 3;
    s.Tavolo = {0, codice(1, 1), codice(2, 2), codice(3, 4), codice(4, 10)};
    attribuisco_punteggio(s);
    EXPECT_EQ(s.Punti_Carte, (PerLato<Terzi>{0, 0, 0, 5, 0}));
    EXPECT_EQ(s.Punti_Smazzate[3][1], 5);
    EXPECT_EQ(s.Punti_Smazzate[1][1], 0);
    s.Punti_Accuso = {0, 3, 0, 0, 4};
    EXPECT_EQ(puntiAccusoDelLato(s, 4), 4);
    aggiungoPuntiAccuso(s);
    EXPECT_EQ(s.Punti_Smazzate[1][1], 9);
    EXPECT_EQ(s.Punti_Smazzate[4][1], 12);
}

}  // namespace
}  // namespace tressette
