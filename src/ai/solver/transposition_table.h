// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's memory of positions at the start of a trick: for each key (position_key.h), the
// bounds found so far on the rest of the deal's value and the lead that was best. Keys are kept
// whole, so an entry stays true for ever and the table is never cleared: entries only give way
// to others when their bucket is full, the older and cheaper first.

#include <cstdint>
#include <memory>

#include "ai/solver/position_key.h"

namespace tressette::solver {

struct TableEntry {
    PositionKey key;
    int16_t lower = 0, upper = 0;  // bounds on the value of the rest of the deal
    uint8_t move = 0;              // best lead: suit * 16 + index among the suit's cards
    uint8_t age = 0;               // the search that last wrote the entry
    uint8_t work = 0;              // how much search the bounds cost, on a log scale
    uint8_t used = 0;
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
    void prefetch(const PositionKey& key) const;

  private:
    static constexpr int kWays = 2;  // entries per bucket: one cache line
    struct alignas(64) Bucket {
        TableEntry way[kWays];
    };
    std::unique_ptr<Bucket[]> buckets_;
    uint64_t mask_;
    uint8_t age_ = 1;
    Bucket& bucketOf(const PositionKey& key) const { return buckets_[key.hash() & mask_]; }
};

}  // namespace tressette::solver
