// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level each computer seat plays at, and the budget of the levels that search.

#include <array>
#include <cstdint>
#include <optional>

#include "rules/game_state.h"

namespace tressette {

// A level beyond the game's options: the Oracolo sees every hand, a yardstick for the simulator,
// never offered in the game nor read from the settings file.
constexpr uint8_t kLivelloOracolo = kLivelloCampione + 1;

struct Livelli {
    // A seat's own level, by seat 1..4, where it differs from the game's option (Livello): the
    // simulator sets the level of each pair.
    std::array<std::optional<uint8_t>, 5> perPosto{};
    // The search's budget per choice, in milliseconds of work; 0: the game's own.
    uint16_t tempoMs = 0;

    uint8_t delPosto(const Stato& s, int posto) const {
        return perPosto[posto].value_or(s.Livello);
    }

    // The seat's choice is a search, long enough to be made off the window's thread.
    bool cerca(const Stato& s, int posto) const { return delPosto(s, posto) != kLivelloNormale; }
};

}  // namespace tressette
