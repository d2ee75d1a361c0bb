// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's timers, by their names.

namespace tressette {

enum IdTimer : int {
    Timer1,  // the pacing delay
    Timer3,  // the clock
};

}  // namespace tressette
