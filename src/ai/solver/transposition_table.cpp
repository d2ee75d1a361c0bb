// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/transposition_table.h"

#include <algorithm>
#include <bit>

namespace tressette::solver {

TranspositionTable::TranspositionTable(int bits)
    : buckets_(new Bucket[(size_t{1} << bits) / kWays]()),
      mask_((uint64_t{1} << bits) / kWays - 1) {}

const TableEntry* TranspositionTable::find(const PositionKey& key) const {
    const Bucket& b = bucketOf(key);
    for (const TableEntry& e : b.way) {
        if (e.used && e.key == key) return &e;
    }
    return nullptr;
}

void TranspositionTable::prefetch(const PositionKey& key) const {
    __builtin_prefetch(&bucketOf(key));
}

void TranspositionTable::store(const PositionKey& key, int lower, int upper, int move, long work) {
    Bucket& b = bucketOf(key);
    const auto w = static_cast<uint8_t>(std::bit_width(static_cast<unsigned long>(work)));
    TableEntry* victim = nullptr;
    for (TableEntry& e : b.way) {
        if (e.used && e.key == key) {
            e.lower = static_cast<int16_t>(std::max<int>(e.lower, lower));
            e.upper = static_cast<int16_t>(std::min<int>(e.upper, upper));
            if (move >= 0) e.move = static_cast<uint8_t>(move);
            e.age = age_;
            e.work = std::max(e.work, w);
            return;
        }
        // The entry to give way: an empty one, else one of an older search, else the cheapest.
        auto rank = [&](const TableEntry& x) {
            return !x.used ? -1 : (x.age != age_ ? 0 : 1 + x.work);
        };
        if (!victim || rank(e) < rank(*victim)) victim = &e;
    }
    victim->key = key;
    victim->lower = static_cast<int16_t>(lower);
    victim->upper = static_cast<int16_t>(upper);
    victim->move = static_cast<uint8_t>(move >= 0 ? move : 0xFF);
    victim->age = age_;
    victim->work = w;
    victim->used = 1;
}

}  // namespace tressette::solver
