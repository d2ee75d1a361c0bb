// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key of a position at the start of a trick, for the transposition table. Two positions with
// the same key play alike, so a key names every position that plays the same way:
//  - cards already played compress away: each suit is described by its remaining cards from the
//    weakest to the strongest, each with the seat that holds it, and the points of each (the
//    points of the remaining cards are told by how many of them carry none, how many one third
//    below the Asso, whether the Asso is among them, and how many one third above it; without
//    the Asso the cards of one third all run together);
//  - the seat that leads.
// The thirds pair 0 has taken so far are not in the key: the table keeps bounds for each of
// their three remainders modulo 3 under the one key (transposition_table.h).
// The key holds all of that exactly, in 128 bits, so a table entry never answers for a position
// it was not made for.

#include <cstdint>

#include "ai/card_bits.h"

namespace tressette::solver {

using namespace ai;  // the searches' cards and results

struct PositionKey {
    uint64_t low = 0, high = 0;
    bool operator==(const PositionKey&) const = default;
    uint64_t hash() const {
        const uint64_t h = (low ^ (high * 0x9E3779B97F4A7C15ull)) * 0xD6E8FEB86659FD93ull;
        return h ^ (h >> 32);
    }
};

// The bits of `x` that lie in `m`, packed together in the order of `m` (every bit of x lies
// in m, and m is a set of cards).
uint64_t packCards(Cards x, Cards m);

// The key of the position where `leader` leads with the given hands (at most 36 cards left:
// the key of the first trick is never needed).
PositionKey keyOf(const Cards* hands, int leader);

// The card of a suit that is the `index`-th weakest of `remaining` in that suit, and back: the
// table keeps a move this way, so that it applies to every position of the key.
int nthOfSuit(Cards remaining, int suit, int index);
int indexInSuit(Cards remaining, int card);

}  // namespace tressette::solver
