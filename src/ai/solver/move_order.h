// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which the solver tries its cards: the sooner the best card comes, the more of
// the others the search can cut away. Equivalent cards are reduced to one first.

#include <array>

#include "ai/card_bits.h"

namespace tressette::solver {

using namespace ai;  // the searches' cards and results

// One card of each set of equivalent cards among `legal` (cards of one hand): cards of one suit
// with no card of `inPlay` between them and the same points play alike, so only the weakest is
// kept.
inline Cards representatives(Cards legal, Cards inPlay) {
    // The cards of `sources` whose next weaker card in play is also among them: a bit one above
    // each source runs up through the cards no longer in play (an addition's carry) and stops
    // on the next card in play.
    const Cards gone = kEveryCard & ~inPlay;
    auto followers = [gone](Cards sources) { return (gone + (sources << 1)) & sources; };
    // One Asso to a suit: only cards of no points and of one third can run together.
    return legal & ~(followers(legal & kNoPointsCards) | followers(legal & kOneThirdCards));
}

// Cards in the order to try them, best guess first. Only the first `size` cards are ever read,
// so the list is left unfilled when made: clearing it at every node was a large part of the
// search's time.
struct MoveList {
    std::array<int, kRanks * kSuits> card;
    int size = 0;
};

// The leader's cards `moves` (from `hands[leader]`), the table's move `first` (or kNoCard) first.
void orderLeads(const Cards* hands, int leader, Cards moves, int first, MoveList& out);

// The cards `moves` of the seat that plays `ply`-th (1..3) in a trick led by `leader`, where
// `winCard` of `winSeat` is winning so far.
void orderFollows(const Cards* hands, int leader, int ply, int winSeat, int winCard, Cards moves,
                  MoveList& out);

}  // namespace tressette::solver
