// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting a computer seat's row of backs after it plays a card.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "table/tavola.h"

namespace tressette {

void Tavola::cancella_dorsov() {
    ridipingoDorsi(s, v, f.superficie(), 3);
}

void Tavola::cancella_dorsoo() {
    ridipingoDorsi(s, v, f.superficie(), s.Turno == 4 ? 4 : 2);
}

}  // namespace tressette
