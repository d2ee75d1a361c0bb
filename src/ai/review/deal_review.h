// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of every play of a finished deal, with all hands known: before each card, the best
// final result the player's pair could still force, and the result it could force after the card
// actually played. Their difference is what the card cost the pair.

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/game_state.h"

namespace tressette {

namespace solver {
class Solver;
}

struct ValoreGiocata {
    int migliore = 0;  // the best result the pair could force, 20 a whole point plus thirds
    int giocata = 0;   // the result after the card played
    int perdita() const { return migliore - giocata; }
};

// A result's whole points (its thirds dropped) and the thirds left beyond them.
constexpr int kPesoPuntoIntero = 20;

class AnalisiSmazzata {
  public:
    // The deal's forty plays in order (the game's Storia of a finished deal).
    explicit AnalisiSmazzata(std::vector<Giocata> storia);
    ~AnalisiSmazzata();
    AnalisiSmazzata(const AnalisiSmazzata&) = delete;
    AnalisiSmazzata& operator=(const AnalisiSmazzata&) = delete;

    // The value of play i (0..39). Safe on another thread than the caller's, one call at a time.
    ValoreGiocata valore(int i);

    // The thirds each pair (0: seats 1 and 3, 1: seats 2 and 4) has taken before play i, and
    // the whole points of the finished deal up to it.
    std::array<int, 2> terziPrima(int i) const;

    const std::vector<Giocata>& storia() const { return storia_; }

  private:
    std::vector<Giocata> storia_;
    std::unique_ptr<solver::Solver> solver_;
};

}  // namespace tressette
