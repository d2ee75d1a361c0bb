// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a turn and of a trick, as the trick loop and the simulator's deals take them:
//
//   1. inizioDelTurno: the card of the seat in Turno counts, and in the second trick the seat
//      announces its declarations before it chooses;
//   2. the seat chooses its move, and applicoMossa (rules/move.h) plays it;
//   3. dopoLaMossa: the trick goes on with the next seat, or it is complete;
//   4. a complete trick is closed by chiudoLaPresa once the table has shown its last card.

#include "rules/game_state.h"

namespace tressette {

// Step 1. The turn of the seat in Turno starts: its card counts in Carte_Giocate. True when the
// seat announces its declarations now (Accuso_Annunciato is then set for it): they are shown
// before it chooses.
bool inizioDelTurno(Stato& s);

// Step 3, after the move of the seat in Turno: true when its card completed the trick, which is
// then to be closed; otherwise the next seat at the table is in Turno.
bool dopoLaMossa(Stato& s);

// Step 4, after the last card of a trick: the trick counts, its winner leads the next one
// (Turno, Primo_Di_Mano) and its points go to the winner's side.
void chiudoLaPresa(Stato& s);

// The card in slot `slot` of the seat's hand leaves it: Carta_Scelta and Posto_Scelto name it,
// the hand entry is marked played (code + 100) and the seat's held-card mark is blanked. Part
// of applicoMossa; a search level records its choice on its own copy of the record with it.
void giocoLaCarta(Stato& s, int posto, int slot);

// The hand slot (1..10) of the seat that holds the card unplayed; 0 when it holds none.
int postoDellaCarta(const Stato& s, int posto, uint8_t carta);

}  // namespace tressette
