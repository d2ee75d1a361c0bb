// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a card and closing a trick, as every player does it: the person by a click, the
// computer seats by their choice, the simulator and the tests alike.

#include "rules/game_state.h"

namespace tressette {

// The seat plays the card in slot `slot` of its hand: Carta_Scelta and Posto_Scelto name it,
// the hand entry is marked played (code + 100) and the seat's held-card mark is blanked.
void giocoLaCarta(Stato& s, int posto, int slot);

// The hand slot (1..10) of the seat that holds the card unplayed; 0 when it holds none.
int postoDellaCarta(const Stato& s, int posto, uint8_t carta);

// The card chosen by the seat in Turno lies on the table.
void sulTavolo(Stato& s);

// The card of the seat in Turno enters the deal's public record, with its call.
void registroLaGiocata(Stato& s);

// After the fourth card of a trick: the trick counts, its winner leads the next one (Turno,
// Primo_Di_Mano) and its points go to the winner's pair.
void chiudoLaPresa(Stato& s);

}  // namespace tressette
