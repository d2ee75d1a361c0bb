// SPDX-License-Identifier: GPL-3.0-or-later
// The clock in the top-right corner: the time of day, once a second.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "platform/platform.h"
#include "table/tavola.h"

namespace tressette {

namespace {

constexpr long kSecondiOra = 3600, kSecondiMinuto = 60, kOre = 24;

// Two digits of a clock's field.
void dueCifre(char* out, long v) {
    out[0] = static_cast<char>('0' + v / 10);
    out[1] = static_cast<char>('0' + v % 10);
}

}  // namespace

void Tavola::Timer3_Timer() {
    const long secondi = p.msDallaMezzanotte() / 1000;
    char testo[] = "00:00:00";
    dueCifre(testo, secondi / kSecondiOra % kOre);
    dueCifre(testo + 3, secondi / kSecondiMinuto % kSecondiMinuto);
    dueCifre(testo + 6, secondi % kSecondiMinuto);
    if (f.c(Ctl::txtOrologio).testo != testo) f.testo({Ctl::txtOrologio}, testo);
}

}  // namespace tressette
