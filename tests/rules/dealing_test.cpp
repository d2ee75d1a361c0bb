// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/dealing.h"

namespace tressette {
namespace {

// Each seat at the table gets its batch from the top of the deck, the seat after the dealer
// first; with no dealer, seat 1.
TEST(Distribuzione, UnMazzettoPerPostoDalPrimoDopoIlCartaro) {
    const Regolamento r = regoleClassiche();
    EXPECT_EQ(mazzetti(r), 4);
    constexpr int kPrimo[] = {1, 2, 3, 4, 1};  // by dealer 0..4
    for (int cartaro = 0; cartaro <= kPosti; ++cartaro) {
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(postoDelMazzetto(r, cartaro, m), (kPrimo[cartaro] - 1 + m) % 4 + 1)
                << cartaro << " " << m;
    }
    Stato s;
    for (int i = 1; i <= kCarte; ++i) s.Mazzo[i] = static_cast<int16_t>(i);
    s.Cartaro = 2;
    distribuisciMazzo(s);
    for (int slot = 1; slot <= kCartePerMano; ++slot) {
        EXPECT_EQ(s.Mani[3][slot], slot);
        EXPECT_EQ(s.Mani[2][slot], 30 + slot);
    }
}

// At a table of two with a stock, the two seats get their cards and the rest stays in the deck.
TEST(Distribuzione, DuePostiEIlMonte) {
    Stato s;
    s.Regole.lato = {0, 1, 0, 2, 0};
    s.Regole.monte = 20;
    for (int i = 1; i <= kCarte; ++i) s.Mazzo[i] = static_cast<int16_t>(i);
    s.Cartaro = 1;
    EXPECT_EQ(mazzetti(s.Regole), 2);
    EXPECT_EQ(postoDelMazzetto(s.Regole, 1, 0), 3);
    EXPECT_EQ(postoDelMazzetto(s.Regole, 1, 1), 1);
    distribuisciMazzo(s);
    for (int slot = 1; slot <= kCartePerMano; ++slot) {
        EXPECT_EQ(s.Mani[3][slot], slot);
        EXPECT_EQ(s.Mani[1][slot], 10 + slot);
        EXPECT_EQ(s.Mani[2][slot], 0);
        EXPECT_EQ(s.Mani[4][slot], 0);
    }
}

}  // namespace
}  // namespace tressette
