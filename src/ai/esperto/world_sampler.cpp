// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/esperto/world_sampler.h"

#include <algorithm>

namespace tressette::esperto {

namespace {

constexpr int kAttemptsPerLevel = 40;
constexpr long kExhaustiveNodes = 200000;

Cards suitsMask(uint8_t suits) {
    Cards m = 0;
    for (int suit = 0; suit < kSemi; ++suit) {
        if (suits & (1u << suit)) m |= suitCards(suit);
    }
    return m;
}

}  // namespace

WorldSampler::WorldSampler(const SeatView& view, CallSampling callSampling)
    : v_(view), callSampling_(callSampling) {
    // A call that the rules already contradict (its caller is known void in the suit, or too few
    // of the cards are left for it) is dropped on its own, so that it does not take the honest
    // calls down with it.
    for (const AtLeast& a : v_.atLeast) {
        const Cards possible = a.cards & allowed(a.seat, kWithoutCalls);
        if (count(possible) >= a.count && a.count <= v_.held[a.seat]) calls_.push_back(a);
    }
}

Cards WorldSampler::allowed(int seat, Level level) const {
    uint8_t voids = v_.voids[seat];
    if (level == kEverything) voids |= v_.callVoids[seat];
    return v_.unknown() & ~v_.cannotHold[seat] & ~suitsMask(voids);
}

bool WorldSampler::attempt(FastRandom& rng, Level level, World& w) const {
    std::array<Cards, kSeats> assigned{};
    std::array<int, kSeats> cap{};
    std::array<Cards, kSeats> may{};
    Cards pool = v_.unknown();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat == v_.me) continue;
        cap[seat] = v_.held[seat];
        const Cards fixed = v_.mustHold[seat] & pool;
        assigned[seat] = fixed;
        pool &= ~fixed;
        cap[seat] -= count(fixed);
        if (cap[seat] < 0) return false;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != v_.me) may[seat] = allowed(seat, level) & pool;
    }

    // What the calls require, dealt first: the missing cards drawn among those the seat may hold.
    const bool callsFirst = level == kEverything && callSampling_ == CallSampling::kDealtFirst;
    if (callsFirst) {
        for (const AtLeast& a : calls_) {
            int need = a.count - count(assigned[a.seat] & a.cards);
            Cards avail = a.cards & may[a.seat] & pool;
            if (need <= 0) continue;
            if (count(avail) < need || cap[a.seat] < need) return false;
            for (; need > 0; --need) {
                int pick = rng.below(count(avail));
                Cards m = avail;
                for (; pick > 0; --pick) m &= m - 1;
                const Cards b = m & (~m + 1);
                assigned[a.seat] |= b;
                avail &= ~b;
                pool &= ~b;
                cap[a.seat] -= 1;
            }
        }
    }

    // The rest, the most constrained cards first, each to a seat drawn in proportion to the
    // room left in its hand (which makes the deal uniform when nothing else is known). A seat
    // whose room equals the cards it may still take must take them all.
    int cards[kCarte];
    int n = 0;
    for (Cards m = pool; m; m &= m - 1) cards[n++] = lowest(m);
    for (int i = n - 1; i > 0; --i) std::swap(cards[i], cards[rng.below(i + 1)]);
    // Ordered by the number of seats that may take each card and, among equals, as shuffled: a
    // counting sort, as there are at most three (the seat's own `may` is empty).
    int choices[kCarte];
    int start[kSeats + 1] = {};
    for (int i = 0; i < n; ++i) {
        int c = 0;
        for (int seat = 0; seat < kSeats; ++seat) c += (may[seat] & bit(cards[i])) != 0;
        choices[i] = c;
        ++start[c + 1];
    }
    for (int k = 1; k <= kSeats; ++k) start[k] += start[k - 1];
    int ordered[kCarte];
    for (int i = 0; i < n; ++i) ordered[start[choices[i]]++] = cards[i];
    std::array<int, kSeats> canTake{};
    for (int seat = 0; seat < kSeats; ++seat)
        canTake[seat] = seat == v_.me ? 0 : count(may[seat] & pool);

    for (int i = 0; i < n; ++i) {
        const int card = ordered[i];
        int chosen = -1, total = 0;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seat == v_.me || !(may[seat] & bit(card)) || cap[seat] == 0) continue;
            if (cap[seat] >= canTake[seat]) chosen = seat;
            total += cap[seat];
        }
        if (total == 0) return false;
        if (chosen < 0) {
            int r = rng.below(total);
            for (int seat = 0; seat < kSeats; ++seat) {
                if (seat == v_.me || !(may[seat] & bit(card)) || cap[seat] == 0) continue;
                if (r < cap[seat]) {
                    chosen = seat;
                    break;
                }
                r -= cap[seat];
            }
        }
        assigned[chosen] |= bit(card);
        cap[chosen] -= 1;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seat != v_.me && (may[seat] & bit(card))) canTake[seat] -= 1;
        }
    }

    if (level == kEverything && !callsFirst) {
        for (const AtLeast& a : calls_) {
            if (count(assigned[a.seat] & a.cards) < a.count) return false;
        }
    }
    if (level != kRulesOnly) {
        for (const AtMost& l : v_.atMost) {
            if (count((v_.playedBy[l.seat] | assigned[l.seat]) & l.cards) > l.count) return false;
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        w.hand[seat] = seat == v_.me ? v_.hand : assigned[seat];
        if (seat != v_.me && count(w.hand[seat]) != v_.held[seat]) return false;
    }
    return true;
}

// A deal that keeps only the rules, found by a plain backtracking search in a fixed order: the
// last resort when random attempts keep failing.
bool WorldSampler::exhaustive(World& w) const {
    std::array<Cards, kSeats> assigned{};
    std::array<int, kSeats> cap{};
    Cards pool = v_.unknown();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat == v_.me) continue;
        const Cards fixed = v_.mustHold[seat] & pool;
        assigned[seat] = fixed;
        pool &= ~fixed;
        cap[seat] = v_.held[seat] - count(fixed);
        if (cap[seat] < 0) return false;
    }
    std::vector<int> cards;
    for (Cards m = pool; m; m &= m - 1) cards.push_back(lowest(m));
    long nodes = 0;
    auto place = [&](auto&& self, size_t i) -> bool {
        if (i == cards.size()) return true;
        if (++nodes > kExhaustiveNodes) return false;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seat == v_.me || cap[seat] == 0 || !(allowed(seat, kRulesOnly) & bit(cards[i])))
                continue;
            assigned[seat] |= bit(cards[i]);
            cap[seat] -= 1;
            if (self(self, i + 1)) return true;
            assigned[seat] &= ~bit(cards[i]);
            cap[seat] += 1;
        }
        return false;
    };
    if (!place(place, 0)) return false;
    for (int seat = 0; seat < kSeats; ++seat)
        w.hand[seat] = seat == v_.me ? v_.hand : assigned[seat];
    return true;
}

bool WorldSampler::sample(FastRandom& rng, World& world) {
    while (level_ <= kRulesOnly) {
        for (int k = 0; k < kAttemptsPerLevel; ++k) {
            if (attempt(rng, static_cast<Level>(level_), world)) return true;
        }
        // Calls that chance rarely meets: their cards are dealt first before they are given up.
        if (level_ == kEverything && callSampling_ == CallSampling::kByRejection)
            callSampling_ = CallSampling::kDealtFirst;
        else
            ++level_;
    }
    level_ = kRulesOnly;
    return exhaustive(world);
}

}  // namespace tressette::esperto
