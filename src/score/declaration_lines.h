// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a seat's declarations, as its box announces them.

#include <string>
#include <vector>

#include "rules/game_state.h"

namespace tressette {

constexpr size_t kLarghezzaRigaAccuso = 34;

// The lines a seat announces, in order (for each c = 1..4: the entry of value c, then the mark
// of suit c), each padded with spaces (or cut) to exactly 34 characters, in the language in use.
std::vector<std::string> righeAccuso(const Stato& s, int posto);

}  // namespace tressette
