// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deals the cards a seat has not seen to the other three seats, at random, consistently with
// everything the seat knows (its SeatView): how many cards each seat holds, the voids shown by
// not following suit, the announced declarations and, as long as they can all hold together,
// what the calls said. Calls are only as good as their callers: when no deal fits them all, the
// sampler goes on without them, and then without the limits of the announcements, keeping only
// what the rules guarantee.

#include <array>
#include <vector>

#include "ai/card_bits.h"
#include "ai/esperto/fast_random.h"
#include "ai/esperto/seat_view.h"

namespace tressette::esperto {

using namespace ai;  // the searches' cards

// How the cards the calls require are placed. Dealing them first is quick, but it favours the
// lay-outs in which the caller holds more of them than it needs to: a striscio's "at least one
// more" becomes one card placed for sure and the rest of the suit dealt as if nothing were known.
// Dealing every card as if nothing were called and keeping only the lay-outs that meet the calls
// draws them in their true proportions; when the calls are rarely met by chance, the sampler
// deals their cards first after all rather than give them up.
enum class CallSampling { kDealtFirst, kByRejection };

// One possible lay-out of the four hands.
struct World {
    std::array<Cards, kSeats> hand{};
};

class WorldSampler {
  public:
    explicit WorldSampler(const SeatView& view,
                          CallSampling callSampling = CallSampling::kDealtFirst);

    // Fills `world` with a deal consistent with the view; false when none could be found, which
    // a view built from a consistent game does not produce.
    bool sample(FastRandom& rng, World& world);

    // How much of the view the sampler still trusts: 0 everything, 1 no calls, 2 only the rules.
    int trust() const { return level_; }

  private:
    enum Level { kEverything = 0, kWithoutCalls = 1, kRulesOnly = 2 };
    bool attempt(FastRandom& rng, Level level, World& world) const;
    bool exhaustive(World& world) const;
    Cards allowed(int seat, Level level) const;

    const SeatView& v_;
    std::vector<AtLeast> calls_;  // the call constraints that do not contradict the rules
    CallSampling callSampling_;
    int level_ = kEverything;
};

}  // namespace tressette::esperto
