// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting a computer seat's row of backs after it plays a card.
#include "form/seat_geometry.h"
#include "game/gioco.h"

namespace tressette {

void Gioco::cancella_dorsov() {
    ridipingoDorsi(s, v, f.superficie(), 3);
}

void Gioco::cancella_dorsoo() {
    ridipingoDorsi(s, v, f.superficie(), s.Turno == 4 ? 4 : 2);
}

}  // namespace tressette
