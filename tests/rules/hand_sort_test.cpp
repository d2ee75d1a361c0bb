// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "rules/hand_sort.h"

namespace tressette {
namespace {

std::vector<int> mano(const Stato& s, int posto) {
    std::vector<int> v;
    for (int n = 1; n <= 10; ++n) v.push_back(s.Mani[posto][n]);
    return v;
}

TEST(OrdinoMano, SemiPoiForza) {
    Stato s;
    // 5, 3, Asso of Denari, Re of Coppe, 4 of Spade and five more.
    const int dati[10] = {5, 3, 20, 1, 34, 22, 39, 12, 28, 21};
    for (int n = 1; n <= 10; ++n) s.Mani[3][n] = static_cast<uint8_t>(dati[n - 1]);
    ordinoMano(s, 3);
    EXPECT_EQ(mano(s, 3), (std::vector<int>{3, 1, 5, 12, 20, 22, 21, 28, 39, 34}));
}

TEST(OrdinoMano, DentroUnSeme) {
    Stato s;
    // A suit held as 4, 7, Fante, Re, 2 is ordered 2, Re, Fante, 7, 4.
    const int dati[10] = {14, 17, 18, 20, 12, 31, 32, 33, 21, 22};
    for (int n = 1; n <= 10; ++n) s.Mani[1][n] = static_cast<uint8_t>(dati[n - 1]);
    ordinoMano(s, 1);
    EXPECT_EQ(mano(s, 1), (std::vector<int>{12, 20, 18, 17, 14, 22, 21, 33, 32, 31}));
    EXPECT_EQ(s.Mani[1][0], 0);
    EXPECT_EQ(s.Mani[1][11], 0);
}

}  // namespace
}  // namespace tressette
