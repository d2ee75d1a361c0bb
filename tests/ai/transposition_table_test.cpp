// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table: bounds narrowed, never widened; the bounds of one remainder of the thirds
// bounding the others; entries forgotten at once, also when the count of forgettings wraps
// around.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ai/solver/transposition_table.h"

namespace tressette {
namespace {

using namespace solver;

constexpr int kBit = 10;

PositionKey chiave(uint64_t n) {
    return {n * 0x9E3779B97F4A7C15ull, n};
}

TEST(TabellaRisolutore, ILimitiSiStringonoSoltanto) {
    TranspositionTable t(kBit);
    t.store(chiave(1), 0, 10, 100, 0x12, 5);
    t.store(chiave(1), 0, 20, 150, -1, 5);  // a wider upper bound does not widen the entry
    const TableEntry* e = t.find(chiave(1));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->lower[0], 20);
    EXPECT_EQ(e->upper[0], 100);
    EXPECT_EQ(e->move, 0x12);  // no move given: the one known is kept
    EXPECT_EQ(t.find(chiave(2)), nullptr);
}

TEST(TabellaRisolutore, DimenticaTuttoAncheQuandoIlContoRicomincia) {
    TranspositionTable t(kBit);
    t.store(chiave(7), 0, 1, 2, -1, 1);
    t.forget();
    EXPECT_EQ(t.find(chiave(7)), nullptr);
    // Enough forgettings for the count of them to wrap: an entry from before must not come back.
    t.store(chiave(8), 0, 1, 2, -1, 1);
    for (int i = 0; i <= std::numeric_limits<uint16_t>::max(); ++i) {
        t.forget();
        ASSERT_EQ(t.find(chiave(8)), nullptr) << i;
    }
    t.store(chiave(9), 0, 3, 4, -1, 1);
    ASSERT_NE(t.find(chiave(9)), nullptr);
    EXPECT_EQ(t.find(chiave(9))->lower[0], 3);
}

TEST(TabellaRisolutore, IlimitiDiUnRestoValgonoPerGliAltri) {
    // Remainder 1 known to lie in 100..140. Remainder 2 (one third more before) is worth 1 to 21
    // more; remainder 0 (one third less) 21 to 1 less. An exact bound of its own wins.
    TranspositionTable t(kBit);
    t.store(chiave(3), 1, 100, 140, -1, 1);
    struct Caso {
        int resto, basso, alto;
    } casi[] = {{1, 100, 140}, {2, 101, 161}, {0, 79, 139}};
    for (const Caso& c : casi) {
        const TableBounds b = boundsFor(*t.find(chiave(3)), c.resto);
        EXPECT_EQ(b.lower, c.basso) << c.resto;
        EXPECT_EQ(b.upper, c.alto) << c.resto;
    }
    t.store(chiave(3), 2, 120, 120, -1, 1);
    EXPECT_EQ(boundsFor(*t.find(chiave(3)), 2).lower, 120);
    EXPECT_EQ(boundsFor(*t.find(chiave(3)), 2).upper, 120);
    // ...and narrows remainder 1 in turn: at least 120 - 21, at most 120 - 1.
    EXPECT_EQ(boundsFor(*t.find(chiave(3)), 1).lower, 100);
    EXPECT_EQ(boundsFor(*t.find(chiave(3)), 1).upper, 119);
}

}  // namespace
}  // namespace tressette
