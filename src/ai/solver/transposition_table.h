// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's memory of positions at the start of a trick: for each key (position_key.h), the
// bounds found so far on the rest of the deal's value and the lead that was best. Keys are kept
// whole, so an entry stays true for ever: entries only give way to others when their bucket is
// full, those of older searches and the cheaper first.
//
// The table can also be emptied at once (forget), in constant time: entries belong to an epoch
// and those of an earlier one count as empty. A player that must choose the same way whatever it
// searched before (its choices depend on how much a node budget buys) starts each choice so.

#include <cstdint>

#include "ai/solver/position_key.h"
#include "ai/solver/table_memory.h"

namespace tressette::solver {

constexpr uint8_t kNoTableMove = 0xFF;

struct TableEntry {
    PositionKey key;
    int16_t lower = 0, upper = 0;  // bounds on the value of the rest of the deal
    uint16_t epoch = 0;            // 0: empty
    uint8_t move = 0;              // best lead: suit * 16 + index among the suit's cards
    uint8_t age = 0;               // the search that last wrote the entry
    uint8_t work = 0;              // how much search the bounds cost, on a log scale
};

class TranspositionTable {
  public:
    // 2^bits entries.
    explicit TranspositionTable(int bits);

    const TableEntry* find(const PositionKey& key) const;
    // Narrows the entry's bounds (making it if needed) and records the best lead.
    void store(const PositionKey& key, int lower, int upper, int move, long work);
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
