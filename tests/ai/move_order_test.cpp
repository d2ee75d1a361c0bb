// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's groups of equivalent cards, held to their definition.
#include <gtest/gtest.h>

#include <random>

#include "ai/solver/move_order.h"

namespace tressette {
namespace {

using namespace solver;

constexpr int kInsiemiCasuali = 100000;

// Of the cards of a hand, one stands for each group that plays alike: a card is left out when the
// next weaker card still in play, in its suit, is also the hand's and has the same points.
TEST(CarteRisolutore, UnaCartaPerOgniGruppoDiCarteEquivalenti) {
    auto perDefinizione = [](Cards mano, Cards inGioco) {
        Cards out = 0;
        for (int c = 0; c < kSuits * kLane; ++c) {
            if (!(mano & bit(c))) continue;
            int p = c - 1;
            while (p >= 0 && suitOf(p) == suitOf(c) && !(inGioco & bit(p))) --p;
            const bool gemella =
                p >= 0 && suitOf(p) == suitOf(c) && (mano & bit(p)) && thirdsOf(p) == thirdsOf(c);
            if (!gemella) out |= bit(c);
        }
        return out;
    };
    // The 4 and the 6 of a suit with its 5 played run together; with the 5 in another hand,
    // or the 7 against the Fante (no points, one third), they do not; nor the Re and the 2
    // around the Asso still in play, nor with it gone.
    const Cards quattro = bit(cardOf(0, 0)), cinque = bit(cardOf(0, 1)), sei = bit(cardOf(0, 2)),
                sette = bit(cardOf(0, 3)), fante = bit(cardOf(0, 4)), re = bit(cardOf(0, 6)),
                asso = bit(cardOf(0, kAssoRank)), due = bit(cardOf(0, 8));
    EXPECT_EQ(representatives(quattro | sei, quattro | sei), quattro);
    EXPECT_EQ(representatives(quattro | sei, quattro | cinque | sei), quattro | sei);
    EXPECT_EQ(representatives(sette | fante, sette | fante), sette | fante);
    EXPECT_EQ(representatives(re | due, re | asso | due), re | due);
    EXPECT_EQ(representatives(re | due, re | due), re);
    std::mt19937_64 rng(99);
    for (int n = 0; n < kInsiemiCasuali; ++n) {
        const Cards inGioco = rng() & kEveryCard;
        const Cards mano = inGioco & rng() & (n % 2 ? rng() : kEveryCard);
        ASSERT_EQ(representatives(mano, inGioco), perDefinizione(mano, inGioco)) << n;
    }
}

}  // namespace
}  // namespace tressette
