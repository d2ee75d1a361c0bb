// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal: one batch of cards to each seat at the table (ten cards to each of four seats in the
// classic game), from the top of the deck, starting with the seat after the dealer. The cards
// left after the batches are the stock (none in the classic game).

#include "rules/game_state.h"

namespace tressette {

// The batches of a deal: one for each seat at the table.
constexpr int mazzetti(const Regolamento& r) {
    return postiInGioco(r);
}

// The seat that receives batch `mazzetto` (0..): the seat after the dealer first, then on in
// play order. With no dealer (a draw that gave up) the first seat at the table receives the
// first batch.
int postoDelMazzetto(const Regolamento& r, int cartaro, int mazzetto);

// The deck position (1..40) of the card that goes to slot `slot` (1..) of batch `mazzetto`.
constexpr int posizioneNelMazzo(const Regolamento& r, int mazzetto, int slot) {
    return mazzetto * r.carteDate + slot;
}

// Deals Mazzo at once, as the animated deal does card by card: each batch into the first slots
// of its seat, in deck order.
void distribuisciMazzo(Stato& s);

}  // namespace tressette
