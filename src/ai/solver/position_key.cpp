// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/position_key.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tressette::solver {

namespace {

constexpr int kHalf = 5;  // a lane's ten ranks are packed five at a time through a table
constexpr int kHalfValues = 1 << kHalf;
constexpr uint64_t kHalfMask = kHalfValues - 1;

struct PackTables {
    std::array<std::array<uint8_t, kHalfValues>, kHalfValues> pack{};  // [mask][bits]
    std::array<uint8_t, kHalfValues> size{};
};

constexpr PackTables makeTables() {
    PackTables t;
    for (int m = 0; m < kHalfValues; ++m) {
        t.size[m] = static_cast<uint8_t>(std::popcount(static_cast<unsigned>(m)));
        for (int x = 0; x < kHalfValues; ++x) {
            int out = 0, k = 0;
            for (int b = 0; b < kHalf; ++b) {
                if (!(m & (1 << b))) continue;
                if (x & (1 << b)) out |= 1 << k;
                ++k;
            }
            t.pack[m][x] = static_cast<uint8_t>(out);
        }
    }
    return t;
}
constexpr PackTables kTables = makeTables();

// Bits of a suit's description in the key: no-point cards 0..4 (3 bits), one-third cards below
// the Asso 0..3 (2 bits), the Asso 0..1 (1 bit), one-third cards above it 0..2 (2 bits).
constexpr int kSuitShapeBits = 8;
constexpr int kPackedBits = 36;  // at most 36 cards are left when a key is taken
constexpr int kLeaderShift = kPackedBits + 2 * kSuitShapeBits;

constexpr uint8_t suitShape(Cards lane) {
    const int none = count(lane & kNoPointsLane);
    int below = count(lane & 0x070), above = count(lane & 0x300);
    const int asso = (lane & kAssoLane) ? 1 : 0;
    if (!asso) below += above, above = 0;  // one run of one-third cards
    return static_cast<uint8_t>(none | below << 3 | asso << 5 | above << 6);
}

struct ShapeTable {
    std::array<uint8_t, kLaneCards + 1> shape{};
};
constexpr ShapeTable makeShapes() {
    ShapeTable t;
    for (Cards lane = 0; lane <= kLaneCards; ++lane) t.shape[lane] = suitShape(lane);
    return t;
}
constexpr ShapeTable kShapes = makeShapes();

// The parts of the key that need no packing: the suits' shapes and the leader.
void addShapes(PositionKey& k, Cards all, int leader) {
    uint64_t shapes[kSuits];
    for (int suit = 0; suit < kSuits; ++suit)
        shapes[suit] = kShapes.shape[(all >> (kLane * suit)) & kLaneCards];
    k.low |= (shapes[0] | shapes[1] << kSuitShapeBits) << kPackedBits |
             static_cast<uint64_t>(leader) << kLeaderShift;
    k.high |= (shapes[2] | shapes[3] << kSuitShapeBits) << kPackedBits;
}

PositionKey keyByTables(const Cards* hands, int leader) {
    const Cards all = hands[0] | hands[1] | hands[2] | hands[3];
    // The seat of each remaining card in two bits, one plane each.
    PositionKey k;
    k.low = packCards(hands[1] | hands[3], all);
    k.high = packCards(hands[2] | hands[3], all);
    addShapes(k, all, leader);
    return k;
}

#if defined(__x86_64__)
// The same with the processor's own bit-packing instruction, where it has a quick one.
__attribute__((target("bmi2"))) PositionKey keyByInstruction(const Cards* hands, int leader) {
    const Cards all = hands[0] | hands[1] | hands[2] | hands[3];
    PositionKey k;
    k.low = _pext_u64(hands[1] | hands[3], all);
    k.high = _pext_u64(hands[2] | hands[3], all);
    addShapes(k, all, leader);
    return k;
}

bool quickPacking() {
    __builtin_cpu_init();
    // On one family of processors the instruction runs in microcode, far slower than the tables.
    return __builtin_cpu_supports("bmi2") && !__builtin_cpu_is("amdfam17h");
}
#endif

using KeyFunction = PositionKey (*)(const Cards*, int);
const KeyFunction kKeyOf =
#if defined(__x86_64__)
    quickPacking() ? keyByInstruction :
#endif
                   keyByTables;

}  // namespace

uint64_t packCards(Cards x, Cards m) {
    uint64_t out = 0;
    int shift = 0;
    for (int suit = 0; suit < kSuits; ++suit, x >>= kLane, m >>= kLane) {
        const uint64_t m0 = m & kHalfMask, m1 = (m >> kHalf) & kHalfMask;
        const uint64_t x0 = x & kHalfMask, x1 = (x >> kHalf) & kHalfMask;
        out |= static_cast<uint64_t>(kTables.pack[m0][x0]) << shift;
        shift += kTables.size[m0];
        out |= static_cast<uint64_t>(kTables.pack[m1][x1]) << shift;
        shift += kTables.size[m1];
    }
    return out;
}

PositionKey keyOf(const Cards* hands, int leader) {
    return kKeyOf(hands, leader);
}

int nthOfSuit(Cards remaining, int suit, int index) {
    Cards m = remaining & suitCards(suit);
    for (; index > 0 && m; --index) m &= m - 1;
    return m ? lowest(m) : kNoCard;
}

int indexInSuit(Cards remaining, int card) {
    return count(remaining & suitCards(suitOf(card)) & (bit(card) - 1));
}

}  // namespace tressette::solver
