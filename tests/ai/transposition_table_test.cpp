// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table: bounds narrowed, never widened; entries forgotten at once, also when the
// count of forgettings wraps around.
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
    t.store(chiave(1), 10, 100, 0x12, 5);
    t.store(chiave(1), 20, 150, -1, 5);  // a wider upper bound does not widen the entry
    const TableEntry* e = t.find(chiave(1));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->lower, 20);
    EXPECT_EQ(e->upper, 100);
    EXPECT_EQ(e->move, 0x12);  // no move given: the one known is kept
    EXPECT_EQ(t.find(chiave(2)), nullptr);
}

TEST(TabellaRisolutore, DimenticaTuttoAncheQuandoIlContoRicomincia) {
    TranspositionTable t(kBit);
    t.store(chiave(7), 1, 2, -1, 1);
    t.forget();
    EXPECT_EQ(t.find(chiave(7)), nullptr);
    // Enough forgettings for the count of them to wrap: an entry from before must not come back.
    t.store(chiave(8), 1, 2, -1, 1);
    for (int i = 0; i <= std::numeric_limits<uint16_t>::max(); ++i) {
        t.forget();
        ASSERT_EQ(t.find(chiave(8)), nullptr) << i;
    }
    t.store(chiave(9), 3, 4, -1, 1);
    ASSERT_NE(t.find(chiave(9)), nullptr);
    EXPECT_EQ(t.find(chiave(9))->lower, 3);
}

}  // namespace
}  // namespace tressette
