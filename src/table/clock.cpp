// SPDX-License-Identifier: GPL-3.0-or-later
// The clock in the top-right corner: the time of day, once a second.
#include <cstdio>

#include "events/pump.h"
#include "events/timer_ids.h"
#include "platform/platform.h"
#include "table/tavola.h"

namespace tressette {

void Tavola::Timer3_Timer() {
    const long secondi = p.msDallaMezzanotte() / 1000;
    char testo[16];
    std::snprintf(testo, sizeof testo, "%02ld:%02ld:%02ld", secondi / 3600 % 24, secondi / 60 % 60,
                  secondi % 60);
    if (f.c(Ctl::txtOrologio).testo != testo) f.testo({Ctl::txtOrologio}, testo);
}

}  // namespace tressette
