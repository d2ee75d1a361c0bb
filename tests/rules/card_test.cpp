// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/card.h"
#include "rules/game_state.h"

namespace tressette {
namespace {

// Checks the arithmetic on card codes and the tables built from it. Codes 1 to 40 are split into
// suit and value and put together again, then ranked by strength. The last two tests fill in a
// game state, one with the partners and one with the marks of which seat holds which card, and
// check it seat by seat.
struct CasoSeme {
    int codice;
    int seme;
    int valore;
};

void PrintTo(const CasoSeme& c, std::ostream* os) {
    *os << "codice " << c.codice;
}

class SemeValore : public ::testing::TestWithParam<CasoSeme> {};

TEST_P(SemeValore, DaCodice) {
    const auto& c = GetParam();
    EXPECT_EQ(Seme(static_cast<uint8_t>(c.codice)), c.seme);
    EXPECT_EQ(ValCarta(static_cast<uint8_t>(c.codice)), c.valore);
}

// Besides the 40 cards, the table covers an empty entry and codes raised by 100, which mark played
// cards. Raising keeps the value but shifts the suit by 10: 103 gives suit 11 and value 3. Code 0
// gives suit 0 and value 10.
INSTANTIATE_TEST_SUITE_P(
    Codici, SemeValore,
    ::testing::Values(CasoSeme{1, 1, 1}, CasoSeme{10, 1, 10}, CasoSeme{11, 2, 1},
                      CasoSeme{31, 4, 1}, CasoSeme{40, 4, 10}, CasoSeme{0, 0, 10},
                      CasoSeme{101, 11, 1}, CasoSeme{103, 11, 3}, CasoSeme{140, 14, 10}),
    [](const auto& info) { return "Codice" + std::to_string(info.param.codice); });

TEST(Carte, OgniCodiceHaSemeEValoreUnici) {
    // Getting every code back proves that no two cards share both suit and value: 31 splits into 4
    // and 1, which make 31 again.
    for (int c = 1; c <= 40; ++c) EXPECT_EQ(codice(Seme(c), ValCarta(c)), c);
}

TEST(Forza, OrdineDentroIlSeme) {
    // From strongest: 3, 2, Asso, Re, Cavallo, Fante, 7, 6, 5, 4 (position 5 never occurs).
    const int ordine[] = {3, 2, 1, 10, 9, 8, 7, 6, 5, 4};
    // A lower position is stronger, so the 3 is at 1 and the 4 at 11.
    const int posizioni[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rango(ordine[i]), posizioni[i]) << "valore " << ordine[i];
    EXPECT_TRUE(piuForte(codice(2, 3), codice(2, 1)));   // 3 beats Asso
    EXPECT_TRUE(piuForte(codice(1, 10), codice(1, 9)));  // Re beats Cavallo
    // The suits differ here, so strength looks at the value alone. Neither card wins in either
    // order.
    EXPECT_FALSE(piuForte(codice(1, 7), codice(4, 7)));  // equal values are equally strong
    EXPECT_FALSE(piuForte(codice(4, 7), codice(1, 7)));
    EXPECT_EQ(forza(0), rango(10));  // an empty entry ranks like a Re
}

TEST(Memoria, SegniDalleMani) {
    Stato s;
    for (int posto = 1; posto <= 4; ++posto)
        for (int n = 1; n <= 10; ++n) s.Mani[posto][n] = static_cast<uint8_t>((posto - 1) * 10 + n);
    // Seat 3 is dealt codes 21 to 30, all of suit 3, so it cannot hold the 5 of suit 2.
    s.Memoria[3][2][5] = kSegnoTenuta;  // a stale mark is cleared by the rebuild
    costruisciMemoria(s);
    EXPECT_EQ(s.Memoria[1][1][1], '*');  // seat 1 holds the Asso di Denari
    EXPECT_EQ(s.Memoria[3][2][5], '\0');
    for (int posto = 1; posto <= 4; ++posto) {
        int segni = 0;
        for (int seme = 1; seme <= 4; ++seme)
            for (int v = 1; v <= 10; ++v) segni += s.Memoria[posto][seme][v] == '*';
        // Ten marks over all suits, one for each card dealt, rule out extra ones.
        EXPECT_EQ(segni, 10);
    }
}

}  // namespace
}  // namespace tressette
