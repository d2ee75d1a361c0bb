// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/game_state.h"

namespace tressette {

// The start of the ten tricks of a deal, once the hands are dealt: the table and the deal's
// points cleared, the declarations found and counted from the first card on, the public record
// emptied, and the seat in Turno leading the first trick.
void inizioDelleMani(Stato& s);

}  // namespace tressette
