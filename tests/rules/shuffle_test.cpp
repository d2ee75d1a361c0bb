// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "rules/shuffle.h"

namespace tressette {
namespace {

TEST(Mescola, OgniCodiceUnaVoltaSola) {
    Casuale casuale(semiInSequenza(1));
    Stato s;
    std::array<int, 41> conta{};
    for (int mescolata = 0; mescolata < 2000; ++mescolata) {
        Mescola(s, casuale);
        ASSERT_TRUE(mazzoCompleto(s)) << "mescolata " << mescolata;
        conta[s.Mazzo[1]]++;
    }
    // The first position is uniform over the 40 cards: about 50 each of 2000.
    for (int c = 1; c <= 40; ++c) EXPECT_GT(conta[c], 15) << "carta " << c;
}

// The same seed gives the same deck on every machine: the generator and its mapping to [0, 1)
// are fully specified. A change here changes every stored replay and every simulator run.
TEST(Mescola, SemeFissoMazzoFisso) {
    Casuale casuale([](uint64_t) { return 20261213u; });
    Stato s;
    Mescola(s, casuale);
    const std::array<int16_t, 41> atteso = s.Mazzo;
    Mescola(s, casuale);  // seeded again from the same seed: the same deck
    EXPECT_EQ(s.Mazzo, atteso);
    const std::array<int, 10> primi = {29, 5, 37, 27, 7, 32, 34, 12, 9, 8};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Mazzo[i + 1], primi[i]) << "posizione " << i + 1;
}

TEST(MazzoCompleto, RifiutaMazziDanneggiati) {
    Stato s;
    EXPECT_FALSE(mazzoCompleto(s));  // all zero
    for (int i = 1; i <= 40; ++i) s.Mazzo[i] = static_cast<int16_t>(41 - i);
    EXPECT_TRUE(mazzoCompleto(s));
    s.Mazzo[7] = s.Mazzo[8];  // a duplicate and a missing card
    EXPECT_FALSE(mazzoCompleto(s));
    s.Mazzo[7] = 41;
    EXPECT_FALSE(mazzoCompleto(s));
}

}  // namespace
}  // namespace tressette
