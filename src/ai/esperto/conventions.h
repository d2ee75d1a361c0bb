// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls of the "Esperto" level, made so that a partner can rely on them, and its answer to
// its partner's busso.
//
// Leading, it calls volo with its last card of a suit and striscio while it keeps at least one
// more; it may instead knock (busso) when it leads a plain card of a suit in which it keeps two or
// three of Asso, 2 and 3, asking its partner to take the trick with its highest card and lead
// the suit back. Following suit, it calls volo with its last card of the suit (only when every
// seat may call). No call is made in the last trick, where none would be shown.
//
// When its partner has knocked in the suit led, it answers with its highest card of the suit if
// that takes the trick, and owes the suit back at its next lead.

#include <cstdint>

#include "ai/esperto/seat_view.h"

namespace tressette::esperto {

// The honest call to go with a card: volo, striscio or none.
uint8_t plainCall(const SeatView& v, int card);

// True when leading this card with busso would be honest.
bool mayKnock(const SeatView& v, int card);

// The cards the seat may choose among: the legal ones, narrowed by the partner's busso (the
// highest of the suit when it takes the trick) and by a suit owed back after such a busso.
Cards allowedCards(const SeatView& v);

// The legal cards of the seat: those of the suit led when it holds any.
Cards legalCards(const SeatView& v);

}  // namespace tressette::esperto
