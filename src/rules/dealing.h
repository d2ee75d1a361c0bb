// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal: ten cards to each seat in four batches of ten, from the top of the deck, starting
// with the seat after the dealer.

#include "rules/game_state.h"

namespace tressette {

// The seat that receives batch `mazzetto` (0..3): the seat after the dealer first, then on in
// play order. With no dealer (a draw that gave up) seat 1 receives the first batch.
int postoDelMazzetto(int cartaro, int mazzetto);

// The deck position (1..40) of the card that goes to slot `slot` (1..10) of batch `mazzetto`.
constexpr int posizioneNelMazzo(int mazzetto, int slot) {
    return mazzetto * kCartePerMano + slot;
}

// Deals Mazzo at once, as the animated deal does card by card: each batch into slots 1..10 of
// its seat, in deck order.
void distribuisciMazzo(Stato& s);

}  // namespace tressette
