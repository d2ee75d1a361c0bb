// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one uniform random generator. The game seeds it from the time of day before every
// shuffle and every random pick; tests and the simulator inject a seed source so that a run is
// reproducible. The engine and the mapping to [0, 1) are fully specified, so the same seed gives
// the same numbers on every machine.

#include <cstdint>
#include <functional>
#include <random>

namespace tressette {

class Casuale {
  public:
    using FonteSeme = std::function<uint32_t()>;

    explicit Casuale(FonteSeme fonte) : fonte_(std::move(fonte)) { reseed(); }

    // Seeds the generator again from the seed source ("Randomize").
    void reseed() { motore_.seed(fonte_()); }

    // A uniform real in [0, 1).
    double r() { return static_cast<double>(motore_()) / 4294967296.0; }

    // A uniform integer in [0, n).
    int intero(int n) { return static_cast<int>(r() * n); }

  private:
    FonteSeme fonte_;
    std::mt19937 motore_;
};

// A seed source for tests and the simulator: seed, seed + 1, seed + 2, ...
inline Casuale::FonteSeme semiInSequenza(uint32_t seed) {
    return [next = seed]() mutable { return next++; };
}

}  // namespace tressette
