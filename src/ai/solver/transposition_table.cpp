// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/transposition_table.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tressette::solver {

TranspositionTable::TranspositionTable(int bits)
    : memory_(((size_t{1} << bits) / kWays) * sizeof(Bucket)),
      buckets_(static_cast<Bucket*>(memory_.get())),
      size_((uint64_t{1} << bits) / kWays) {}

const TableEntry* TranspositionTable::find(const PositionKey& key) const {
    const Bucket& b = bucketOf(key);
    for (const TableEntry& e : b.way) {
        if (e.epoch == epoch_ && e.key == key) return &e;
    }
    return nullptr;
}

void TranspositionTable::prefetch(const PositionKey& key) const {
    __builtin_prefetch(&bucketOf(key));
}

void TranspositionTable::forget() {
    if (epoch_ == std::numeric_limits<uint16_t>::max()) {
        // The epochs wrap: the old entries must really go.
        std::fill(buckets_, buckets_ + size_, Bucket{});
        epoch_ = 0;
    }
    ++epoch_;
    age_ = 1;
}

void TranspositionTable::store(const PositionKey& key, int lower, int upper, int move, long work) {
    Bucket& b = bucketOf(key);
    const auto w = static_cast<uint8_t>(std::bit_width(static_cast<unsigned long>(work)));
    TableEntry* victim = nullptr;
    // The entry to give way: an empty one, else one of an older search, else the cheapest.
    auto rank = [&](const TableEntry& x) {
        return x.epoch != epoch_ ? -1 : (x.age != age_ ? 0 : 1 + x.work);
    };
    for (TableEntry& e : b.way) {
        if (e.epoch == epoch_ && e.key == key) {
            e.lower = static_cast<int16_t>(std::max<int>(e.lower, lower));
            e.upper = static_cast<int16_t>(std::min<int>(e.upper, upper));
            if (move >= 0) e.move = static_cast<uint8_t>(move);
            e.age = age_;
            e.work = std::max(e.work, w);
            return;
        }
        if (!victim || rank(e) < rank(*victim)) victim = &e;
    }
    victim->key = key;
    victim->lower = static_cast<int16_t>(lower);
    victim->upper = static_cast<int16_t>(upper);
    victim->move = static_cast<uint8_t>(move >= 0 ? move : kNoTableMove);
    victim->age = age_;
    victim->work = w;
    victim->epoch = epoch_;
}

}  // namespace tressette::solver
