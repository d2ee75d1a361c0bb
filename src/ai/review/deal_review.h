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

#include "ai/deal_value.h"
#include "rules/game_state.h"
#include "rules/rule_book.h"

namespace tressette {

namespace solver {
class Solver;
}

// A result is this many for each whole point (its thirds with the fraction dropped and the last
// trick's point), plus its thirds.
constexpr int kPesoPuntoIntero = ai::kWholePointWeight;

struct ValoreGiocata {
    int migliore = 0;  // the best result the pair could force
    int giocata = 0;   // the result after the card played
    int perdita() const { return migliore - giocata; }
};

class AnalisiSmazzata {
  public:
    // The deal's forty plays in order (the game's Storia of a finished deal), played by the
    // rule book `regole` (its sides are the pairs below). Throws std::invalid_argument for a
    // history that is not a whole deal, or a rule book whose table the solver does not play
    // (ai::classicTable).
    explicit AnalisiSmazzata(std::vector<Giocata> storia, const Regolamento& regole = {});
    ~AnalisiSmazzata();
    AnalisiSmazzata(const AnalisiSmazzata&) = delete;
    AnalisiSmazzata& operator=(const AnalisiSmazzata&) = delete;

    // The value of play i (0..39): the best result before it, and the best result after it,
    // both by the solver from the whole deal's known hands. Each point of the deal is solved
    // once, the solver's table kept from one to the next. Safe on another thread than the
    // caller's, one call at a time.
    ValoreGiocata valore(int i);

    // The thirds each side of the rule book (0: its first, seats 1 and 3 in the classic game;
    // 1: its second, seats 2 and 4) has taken before play i.
    std::array<int, 2> terziPrima(int i) const;

    const std::vector<Giocata>& storia() const { return storia_; }

  private:
    // The best result of each pair from the point before play i (i = 40: the deal's end).
    std::array<int, 2> valorePosizione(int i);

    // The side (0 or 1) of a seat 1..4, by the rule book.
    int lato(int posto) const { return latoDi(regole_, posto) - 1; }

    std::vector<Giocata> storia_;
    Regolamento regole_;
    std::vector<std::optional<std::array<int, 2>>> posizioni_;
    std::unique_ptr<solver::Solver> solver_;
};

}  // namespace tressette
