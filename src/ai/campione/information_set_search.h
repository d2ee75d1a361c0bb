// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Campione's search early in the deal, where exact solves cost too much: a tree of plays seen
// from the seat's own knowledge (information-set search), grown by playing out sampled lay-outs.
//
// Each pass draws a lay-out of the unseen cards consistent with the view (the Esperto's
// WorldSampler), then walks the one tree from the seat's choice down: at every node it takes,
// among the cards legal in that lay-out, the one whose average result for the pair that plays it
// is best, with a bonus for cards tried less often (UCB, counted over the passes in which the card
// was there to play); a card not yet in the tree is added, and the deal is played out to the end by
// the searches' greedy playout. The result goes back up the path, to each card for its own pair.
// Unlike the Esperto's search, where every lay-out is played as if all hands were open, the seat's
// later choices here are one node for all the lay-outs it cannot tell apart, so a card is not
// credited with plays that only a seat seeing every hand could make.
//
// The number of passes is fixed by the budget (units of work, as the Esperto's search counts
// them) and the random numbers by the seed, never by the clock.

#include <cstdint>

#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"

namespace tressette::campione {

// The card and call chosen; card -1 when the view allows none or no lay-out fits it.
esperto::Candidate informationSetSearch(const esperto::SeatView& v, int budgetMs, uint64_t seed);

}  // namespace tressette::campione
