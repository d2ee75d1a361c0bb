// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of cards in a 64-bit set, for the computer players' card sets. The program is built
// for every x86-64, so without the processor's own instruction std::popcount would call a library
// routine; this inline count is quicker.

#include <bit>
#include <cstdint>

namespace tressette {

constexpr int bitCount(uint64_t m) {
#if defined(__POPCNT__)
    return std::popcount(m);
#else
    constexpr uint64_t kOdd = 0x5555555555555555ull, kPairs = 0x3333333333333333ull,
                       kNibbles = 0x0F0F0F0F0F0F0F0Full, kBytes = 0x0101010101010101ull;
    constexpr int kTopByte = 56;
    m -= (m >> 1) & kOdd;
    m = (m & kPairs) + ((m >> 2) & kPairs);
    m = (m + (m >> 4)) & kNibbles;
    return static_cast<int>((m * kBytes) >> kTopByte);
#endif
}

}  // namespace tressette
