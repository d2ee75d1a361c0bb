// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of every play of a finished deal, with all hands known: before each card, the best
// final result the player's pair could still force, and the result it could force after the card
// actually played. Their difference is what the card cost the pair.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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

    // The value of play i (0..39): the best result before it, and the best result after it,
    // both by the solver from the whole deal's known hands. Each point of the deal is solved
    // once, the solver's table kept from one to the next. Safe on another thread than the
    // caller's, one call at a time.
    ValoreGiocata valore(int i);

    // The thirds each pair (0: seats 1 and 3, 1: seats 2 and 4) has taken before play i, and
    // the whole points of the finished deal up to it.
    std::array<int, 2> terziPrima(int i) const;

    const std::vector<Giocata>& storia() const { return storia_; }

  private:
    // The best result of each pair from the point before play i (i = 40: the deal's end).
    std::array<int, 2> valorePosizione(int i);

    std::vector<Giocata> storia_;
    std::vector<std::optional<std::array<int, 2>>> posizioni_;
    std::unique_ptr<solver::Solver> solver_;
};

}  // namespace tressette
