// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/transposition_table.h"

#include <algorithm>
#include <bit>

namespace tressette::solver {

namespace {

// Keeps search bounds in two-entry buckets picked by the key's hash. store narrows a key's bounds
// in place or overwrites the bucket's lowest-ranked entry; find accepts an entry only when both
// epoch and key match, and boundsFor merges an entry's three remainders into bounds for one.
// forget and newSearch touch only the counters that stamp entries, except when the epoch wraps.
constexpr uint8_t kAgeMask = 7;
constexpr uint8_t kMostWork = 31;

}  // namespace

TableBounds boundsFor(const TableEntry& e, int thirdsModulo) {
    TableBounds b{e.lower[thirdsModulo], e.upper[thirdsModulo]};
    for (int other = 0; other < kThirdsPerPoint; ++other) {
        if (other == thirdsModulo) continue;
        // With d more thirds taken before, every ending is worth d thirds more and, when they
        // complete a whole point, kWholePointWeight more: between d and kWholePointWeight + d
        // more (d may be negative).
        const int d = thirdsModulo - other;
        // From remainder 2 to 0, d is -2: a lower bound of 40 gives 18 and an upper bound of 40
        // gives 38.
        const int least = d > 0 ? d : d - kWholePointWeight;
        const int most = d > 0 ? d + kWholePointWeight : d;
        // An unset bound is skipped, since shifting it by `least` could make it pass for a real
        // one.
        if (e.lower[other] != kNoLowerBound) b.lower = std::max(b.lower, e.lower[other] + least);
        if (e.upper[other] != kNoUpperBound) b.upper = std::min(b.upper, e.upper[other] + most);
    }
    return b;
}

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
    // Never left at 0, the epoch of untouched zeroed entries: after 65535 comes 1.
    ++epoch_;
    age_ = 1;
}

void TranspositionTable::store(const PositionKey& key, int thirdsModulo, int lower, int upper,
                               int move, long work) {
    Bucket& b = bucketOf(key);
    // The bit width, capped to fit the 5-bit field: work 1000 gives 10.
    const auto w = static_cast<uint8_t>(
        std::min<int>(std::bit_width(static_cast<unsigned long>(work)), kMostWork));
    const uint8_t age = age_ & kAgeMask;
    TableEntry* victim = nullptr;
    // The entry to give way: an empty one, else one of an older search, else the cheapest.
    auto rank = [&](const TableEntry& x) {
        return x.epoch != epoch_ ? -1 : (x.age != age ? 0 : 1 + x.work);
    };
    for (TableEntry& e : b.way) {
        if (e.epoch == epoch_ && e.key == key) {
            int16_t& lo = e.lower[thirdsModulo];
            int16_t& hi = e.upper[thirdsModulo];
            lo = static_cast<int16_t>(std::max<int>(lo, lower));
            hi = static_cast<int16_t>(std::min<int>(hi, upper));
            if (move >= 0) e.move = static_cast<uint8_t>(move);
            e.age = age;
            e.work = std::max<uint8_t>(e.work, w);
            return;
        }
        // The scan goes on after a candidate is found, because the key may sit in the second way;
        // on a tie the first stays.
        if (!victim || rank(e) < rank(*victim)) victim = &e;
    }
    victim->key = key;
    // The other remainders' bounds belonged to the replaced position and would be false for this
    // key.
    for (int r = 0; r < kThirdsPerPoint; ++r) {
        victim->lower[r] = static_cast<int16_t>(kNoLowerBound);
        victim->upper[r] = static_cast<int16_t>(kNoUpperBound);
    }
    victim->lower[thirdsModulo] = static_cast<int16_t>(lower);
    victim->upper[thirdsModulo] = static_cast<int16_t>(upper);
    victim->move = static_cast<uint8_t>(move >= 0 ? move : kNoTableMove);
    victim->age = age;
    victim->work = w;
    victim->epoch = epoch_;
}

}  // namespace tressette::solver
