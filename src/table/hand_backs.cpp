// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting a seat's row of backs after it plays a card: upright at the top, sideways at the
// sides, wherever the seat sits.
#include "form/seat_geometry.h"
#include "table/tavola.h"

namespace tressette {

void Tavola::cancella_dorso() {
    ridipingoDorsi(s, v, f.superficie(), s.Turno);
}

}  // namespace tressette
