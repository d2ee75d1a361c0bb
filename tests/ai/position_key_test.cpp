// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table key: the bit packing it is built from, and which positions it tells apart.
#include <gtest/gtest.h>

#include <random>

#include "ai/solver/position_key.h"

namespace tressette {
namespace {

using namespace solver;

constexpr int kProve = 100000;

Cards carteCasuali(std::mt19937_64& rng) {
    return rng() & rng() & kEveryCard;
}

// The bits of x that lie in m, one by one from the lowest: the packing written plainly.
uint64_t impacchetta(Cards x, Cards m) {
    uint64_t out = 0;
    int k = 0;
    for (int c = 0; c < 64; ++c) {
        if (!(m & bit(c))) continue;
        if (x & bit(c)) out |= uint64_t{1} << k;
        ++k;
    }
    return out;
}

TEST(ChiaveRisolutore, ImpacchettaComeBitPerBit) {
    std::mt19937_64 rng(5);
    for (int n = 0; n < kProve; ++n) {
        const Cards m = carteCasuali(rng) | carteCasuali(rng);
        const Cards x = m & rng();
        ASSERT_EQ(packCards(x, m), impacchetta(x, m)) << std::hex << x << " " << m;
    }
}

// Hands by seat, given as (suit, rank) lists.
struct Mani {
    std::array<Cards, kSeats> h{};
    Mani& dai(int seat, int suit, int rank) {
        h[seat] |= bit(cardOf(suit, rank));
        return *this;
    }
};

TEST(ChiaveRisolutore, DistingueSoloCioCheConta) {
    // Seat 0: 4 and Re of suit 0; seat 1: 6 and Asso; seat 2: 7 and 2; seat 3: Fante and 3.
    Mani a;
    a.dai(0, 0, 0)
        .dai(0, 0, 6)
        .dai(1, 0, 2)
        .dai(1, 0, 7)
        .dai(2, 0, 3)
        .dai(2, 0, 8)
        .dai(3, 0, 4)
        .dai(3, 0, 9);
    const PositionKey k = keyOf(a.h.data(), 1);

    // The 5 instead of the 4 (the 4 already played): the same order and points, the same key.
    Mani b = a;
    b.h[0] = (b.h[0] & ~bit(cardOf(0, 0))) | bit(cardOf(0, 1));
    EXPECT_EQ(keyOf(b.h.data(), 1), k);
    // The Cavallo instead of the Re, with no card in play between them: the same.
    Mani c = a;
    c.h[0] = (c.h[0] & ~bit(cardOf(0, 6))) | bit(cardOf(0, 5));
    EXPECT_EQ(keyOf(c.h.data(), 1), k);

    // Another leader, two cards that change hands, a card of no points that becomes one of one
    // third: all different.
    EXPECT_NE(keyOf(a.h.data(), 2), k);
    Mani d = a;
    std::swap(d.h[0], d.h[1]);
    EXPECT_NE(keyOf(d.h.data(), 1), k);
    Mani e = a;
    e.h[2] = (e.h[2] & ~bit(cardOf(0, 3))) | bit(cardOf(0, 5));  // the 7 becomes a Cavallo
    EXPECT_NE(keyOf(e.h.data(), 1), k);
}

}  // namespace
}  // namespace tressette
