// SPDX-License-Identifier: GPL-3.0-or-later
// The pacing delay: every pause of the game, timed by Timer1 and scaled by the game speed.
#include <cmath>

#include "game/gioco.h"
#include "table/timings.h"

namespace tressette {

void Gioco::ritardo(double tempo) {
    s.Tempo_Scaduto = 0;
    const double ms = std::floor(tempo * tempi::kMsPerUnita / static_cast<double>(s.Ritardo_Base));
    p.timer(IdTimer::Timer1, ms, true);
    waitUntil([&] { return s.Tempo_Scaduto != 0; });
    p.timer(IdTimer::Timer1, ms, false);
}

void Gioco::Timer1_Timer() {
    s.Tempo_Scaduto = kVero;
}

}  // namespace tressette
