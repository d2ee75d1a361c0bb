// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The determinized search: many possible lay-outs of the hidden cards are drawn (WorldSampler),
// each candidate play is played out to the end of the deal in each of them (Playout), and the
// candidate whose average result for the seat's pair is best is chosen. The amount of work is
// fixed by the budget alone, never by the clock, so the same view, seed and budget always give
// the same choice.

#include <cstdint>
#include <vector>

#include "ai/esperto/seat_view.h"
#include "ai/esperto/world_sampler.h"
#include "ai/greedy_playout.h"

namespace tressette::esperto {

// The search's work is counted in units of about a nanosecond of one core of the reference
// machine (measured by bench/esperto_bench.cpp): a sampled world costs a fixed part and a part
// for each unseen card; each candidate's playout costs, for every card left, a fixed part and a
// part that grows with the cards still in the hands.
constexpr long kUnitsPerMs = 800000;  // 80% of a millisecond's work, for a margin
constexpr long kSampleBase = 100;
constexpr long kSamplePerCard = 14;
constexpr long kCardBase = 4;
// However small the budget, at least this many worlds; however large, at most this many (more
// would change little, the search's own bias being larger than its noise by then).
constexpr long kMinWorlds = 8;
constexpr long kMaxWorlds = 20000;

// The deal as the view leaves it, with the hidden hands of one world.
Playout startingPoint(const SeatView& v, const World& w);

// A card with the call that goes with it.
struct Candidate {
    int card = -1;
    uint8_t call = 0;
};

struct SearchResult {
    Candidate choice;
    std::vector<Candidate> candidates;
    std::vector<double> means;  // average result of each candidate (ai/deal_value.h)
    long worlds = 0;
    int trust = 0;  // what the sampler ended up trusting (WorldSampler::trust)
};

// The work of one world, and how many worlds the budget buys, for this many candidates and
// cards still to play.
long worldCost(int candidates, int cardsLeft);
long worldsFor(int budgetMs, int candidates, int cardsLeft);

// The candidates of the view: the cards it may choose among (one of each set of equivalent
// cards), each with its plain call, and, where honest, once more with busso.
std::vector<Candidate> candidatesOf(const SeatView& v);

SearchResult search(const SeatView& v, int budgetMs, uint64_t seed);

}  // namespace tressette::esperto
