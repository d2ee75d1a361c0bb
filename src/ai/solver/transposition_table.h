// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's memory of positions at the start of a trick: for each key (position_key.h), the
// bounds found so far on the rest of the deal's value and the lead that was best. Keys are kept
// whole, so an entry stays true for ever: entries only give way to others when their bucket is
// full, those of older searches and the cheaper first.
//
// The value of the rest of the deal depends on the thirds pair 0 has taken so far only through
// their remainder modulo 3 (what the rest may still turn into a whole point), and the solver
// stores it less what the thirds taken in whole points add. An entry keeps bounds for each of
// the three remainders, and the bounds of one remainder also bound the others: with d more
// thirds already taken, every ending is worth d thirds more and at most one whole point more
// (boundsFor).
//
// The table can also be emptied at once (forget), in constant time: entries belong to an epoch
// and those of an earlier one count as empty. A player that must choose the same way whatever it
// searched before (its choices depend on how much a node budget buys) starts each choice so.

#include <cstdint>
#include <limits>

#include "ai/card_bits.h"
#include "ai/deal_value.h"
#include "ai/solver/position_key.h"
#include "ai/solver/table_memory.h"

namespace tressette::solver {

using namespace ai;  // the searches' cards and results

constexpr uint8_t kNoTableMove = 0xFF;
constexpr int kNoLowerBound = std::numeric_limits<int16_t>::min();
constexpr int kNoUpperBound = std::numeric_limits<int16_t>::max();

struct TableEntry {
    PositionKey key;
    // Bounds on the value of the rest of the deal, by pair 0's thirds so far modulo 3.
    int16_t lower[kThirdsPerPoint], upper[kThirdsPerPoint];
    uint16_t epoch;    // 0: empty
    uint8_t move;      // best lead: suit * 16 + index among the suit's cards
    uint8_t age : 3;   // the search that last wrote the entry (its last bits)
    uint8_t work : 5;  // how much search the bounds cost, on a log scale
};

struct TableBounds {
    int lower = kNoLowerBound, upper = kNoUpperBound;
};

// The bounds an entry gives for the remainder `thirdsModulo`: its own, narrowed by those of the
// other two remainders.
TableBounds boundsFor(const TableEntry& e, int thirdsModulo);

class TranspositionTable {
  public:
    // 2^bits entries.
    explicit TranspositionTable(int bits);

    const TableEntry* find(const PositionKey& key) const;
    // Narrows the entry's bounds for the remainder (making the entry if needed) and records the
    // best lead.
    void store(const PositionKey& key, int thirdsModulo, int lower, int upper, int move, long work);
    // A new search begins: older entries give way first.
    void newSearch() { ++age_; }
    // Every entry is dropped.
    void forget();
    void prefetch(const PositionKey& key) const;

  private:
    static constexpr int kWays = 2;  // entries per bucket: one cache line
    struct alignas(64) Bucket {
        TableEntry way[kWays];
    };
    static_assert(sizeof(Bucket) == 64, "two entries to a cache line");
    // Fresh pages from the system: already zero, and only touched when used, so a large table
    // costs nothing until it fills (table_memory.h).
    TableMemory memory_;
    Bucket* buckets_;
    uint64_t size_;
    uint16_t epoch_ = 1;
    uint8_t age_ = 1;
    Bucket& bucketOf(const PositionKey& key) const { return buckets_[key.hash() & (size_ - 1)]; }
};

}  // namespace tressette::solver
