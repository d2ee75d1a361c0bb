// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one uniform random generator. The game seeds it from the time of day before every
// shuffle and every random pick; tests and the simulator inject a seed source so that a run is
// reproducible. The engine and the mapping to [0, 1) are fully specified, so the same seed gives
// the same numbers on every machine.
//
// The generator knows where it stands: how many seeds it has drawn, the last one, and how many
// numbers it has given since. Put back there (a match resumed from its file), it goes on with
// exactly the numbers it would have given.

#include <cstdint>
#include <functional>
#include <random>

namespace tressette {

class Casuale {
  public:
    // The seed source gives the n-th seed the generator asks for (n = 0, 1, 2...).
    using FonteSeme = std::function<uint32_t(uint64_t n)>;

    // Where the generator stands.
    struct Posizione {
        uint64_t semiUsati = 0;   // seeds drawn from the source so far
        uint32_t seme = 0;        // the last of them
        uint64_t estrazioni = 0;  // numbers given since it was sown
        friend bool operator==(const Posizione&, const Posizione&) = default;
    };

    explicit Casuale(FonteSeme fonte) : fonte_(std::move(fonte)) { reseed(); }

    // Seeds the generator again from the seed source ("Randomize").
    void reseed() {
        pos_.seme = fonte_(pos_.semiUsati++);
        pos_.estrazioni = 0;
        motore_.seed(pos_.seme);
    }

    // A uniform real in [0, 1).
    double r() {
        ++pos_.estrazioni;
        return static_cast<double>(motore_()) / 4294967296.0;
    }

    // A uniform integer in [0, n).
    int intero(int n) { return static_cast<int>(r() * n); }

    const Posizione& posizione() const { return pos_; }
    // Puts the generator where `p` says, with the same seed source.
    void riporta(const Posizione& p) {
        pos_ = p;
        motore_.seed(p.seme);
        motore_.discard(p.estrazioni);
    }

  private:
    FonteSeme fonte_;
    std::mt19937 motore_;
    Posizione pos_;
};

// A seed source for tests and the simulator: seed, seed + 1, seed + 2, ...
inline Casuale::FonteSeme semiInSequenza(uint32_t seed) {
    return [seed](uint64_t n) { return static_cast<uint32_t>(seed + n); };
}

}  // namespace tressette
