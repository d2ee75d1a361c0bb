// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every searching level (the Esperto, the Campione, the Oracolo) records its choice in the
// game-state record: the card leaves the hand (Posto_Scelto, Carta_Scelta, the Memoria mark
// blanked, 100 added to the hand entry), its call goes in Segnale(Turno), and the computer
// player's memory follows the Esperto's conventions: the suit examined, a suit owed back settled
// by a lead, the partner's busso answered (its Segnale cleared, the suit owed back when the seat
// held two or more of it).

#include <cstdint>

#include "ai/esperto/seat_view.h"
#include "rules/game_state.h"

namespace tressette::esperto {

// `card` is in the view's cards, the view that of the seat in Turno. False, changing nothing,
// when the seat's hand does not hold it.
bool registraScelta(Stato& s, const SeatView& v, int card, uint8_t chiamata);

}  // namespace tressette::esperto
