// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's timers, by their names.

namespace tressette {

enum IdTimer : int {
    Timer1,   // the pacing delay
    Timer3,   // the clock
    EOcarta,  // the calls' sideways card motion
    NScarta,  // the calls' up-and-down card motion
};

}  // namespace tressette
