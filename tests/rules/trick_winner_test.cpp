// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/trick_winner.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

constexpr int D = 1, C = 2, B = 3, S = 4;  // suits

struct Presa {
    const char* nome;
    int primo;                 // the leader
    std::array<int, 5> carte;  // by seat 1..4
    int vincitore;
};

class DeterminoTurno : public ::testing::TestWithParam<Presa> {};

TEST_P(DeterminoTurno, VinceLaPiuFortedelSemeGiocato) {
    const Presa& p = GetParam();
    Stato s;
    s.Primo_Di_Mano = static_cast<uint8_t>(p.primo);
    for (int i = 1; i <= 4; ++i) s.Tavolo[i] = static_cast<uint8_t>(p.carte[i]);
    DETERMINO_TURNO(s);
    EXPECT_EQ(s.Turno, p.vincitore);
    EXPECT_EQ(s.Primo_Di_Mano, p.vincitore);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.Ultima_Presa[i], p.carte[i]);  // the trick by seat
    // Tavolo is the trick's cards sorted by strength.
    EXPECT_TRUE(std::is_permutation(s.Tavolo.begin() + 1, s.Tavolo.end(), p.carte.begin() + 1));
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(piuForte(s.Tavolo[i], s.Tavolo[i - 1]));
    // The winner alone, from the trick by seat.
    std::array<uint8_t, 5> tavolo{};
    for (int i = 1; i <= 4; ++i) tavolo[i] = static_cast<uint8_t>(p.carte[i]);
    EXPECT_EQ(vincitoreDellaPresa(tavolo, p.primo), p.vincitore);
}

INSTANTIATE_TEST_SUITE_P(
    Prese, DeterminoTurno,
    ::testing::Values(
        // The 3 of Spade is the strongest card but not of the suit led: the 2 of Coppe wins.
        Presa{"TreFuoriSeme", 1, {0, codice(C, 1), codice(S, 3), codice(C, 10), codice(C, 2)}, 4},
        // Only the leader followed its suit: its 4 wins.
        Presa{"SoloIlPrimo", 1, {0, codice(D, 4), codice(B, 7), codice(C, 5), codice(S, 6)}, 1},
        // Two sevens keep their seat order in the sort; the scan finds the 7 of Coppe of seat 2.
        Presa{"SetteUguali", 2, {0, codice(D, 7), codice(C, 7), codice(C, 4), codice(S, 5)}, 2},
        Presa{"ReBatteCavallo", 3, {0, codice(B, 9), codice(B, 4), codice(B, 8), codice(B, 10)}, 4},
        Presa{"TreBatteTutti", 4, {0, codice(D, 2), codice(D, 1), codice(D, 3), codice(D, 10)}, 3}),
    [](const auto& info) { return info.param.nome; });

TEST(DeterminoTurno, TavoloOrdinatoDallaPiuForte) {
    Stato s;
    s.Primo_Di_Mano = 2;
    s.Tavolo = {0, codice(D, 7), codice(C, 7), codice(C, 4), codice(S, 5)};
    DETERMINO_TURNO(s);
    // Seat 1's 7 of Denari stays before seat 2's 7 of Coppe.
    EXPECT_EQ(s.Tavolo[1], codice(D, 7));
    EXPECT_EQ(s.Tavolo[2], codice(C, 7));
}

// At a table of two (seats 1 and 3) the trick holds their two cards: sorted into the table's
// first entries, the seats not at the table left out.
TEST(DeterminoTurno, SoloIPostiAlTavolo) {
    Stato s;
    s.Regole.lato = {0, 1, 0, 2, 0};
    s.Primo_Di_Mano = 3;
    s.Tavolo = {0, codice(C, 3), 0, codice(C, 4), 0};
    DETERMINO_TURNO(s);
    EXPECT_EQ(s.Turno, 1);
    EXPECT_EQ(s.Tavolo, (std::array<uint8_t, 5>{0, codice(C, 3), codice(C, 4), 0, 0}));
    EXPECT_EQ(s.Ultima_Presa, (std::array<uint8_t, 5>{0, codice(C, 3), 0, codice(C, 4), 0}));
}

}  // namespace
}  // namespace tressette
