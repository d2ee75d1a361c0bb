// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records a computer seat's chosen card in the game-state record as the Esperto does: Posto_Scelto,
// Carta_Scelta, the Memoria mark blanked, 100 added to the hand entry, Segnale(Turno), the suit
// examined, a suit owed back settled by a lead, and the partner's busso answered.

#include <cstdint>

#include "ai/esperto/seat_view.h"
#include "rules/game_state.h"

namespace tressette::campione {

// `card` is in the view's representation. False, changing nothing, when the seat's hand does not
// hold it.
bool registraScelta(Stato& s, const esperto::SeatView& v, int card, uint8_t chiamata);

}  // namespace tressette::campione
