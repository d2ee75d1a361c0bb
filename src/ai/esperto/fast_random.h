// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search's own random numbers: a small, fast generator (xoshiro256**) seeded once per
// choice from the game's generator, so that a choice depends only on the seed and the view.

#include <cstdint>

namespace tressette::esperto {

class FastRandom {
  public:
    explicit FastRandom(uint64_t seed) {
        // splitmix64 spreads the seed over the four words of the state.
        for (uint64_t& w : s_) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
    }

    uint64_t next() {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // A uniform integer in [0, n), n > 0.
    int below(int n) { return static_cast<int>(((next() >> 32) * static_cast<uint64_t>(n)) >> 32); }

  private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

}  // namespace tressette::esperto
