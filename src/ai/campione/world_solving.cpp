// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/campione/world_solving.h"

#include "ai/campione/solver_view.h"
#include "ai/esperto/world_sampler.h"

namespace tressette::campione {

WorldsResult solveWorlds(const esperto::SeatView& v, long nodeBudget, uint64_t seed,
                         solver::Solver& solver) {
    WorldsResult r;
    for (const esperto::Candidate& c : esperto::candidatesOf(v)) {
        if (c.call != kBusso) r.candidates.push_back(c);
    }
    r.totals.assign(r.candidates.size(), 0);
    if (r.candidates.size() <= 1) {
        if (!r.candidates.empty()) r.choice = r.candidates.front();
        return r;
    }

    // The table starts empty for every choice, so that the nodes a lay-out costs (and so how
    // many lay-outs the budget buys) never depend on what was searched before.
    solver.forget();
    esperto::FastRandom rng(seed);
    esperto::WorldSampler sampler(v, esperto::CallSampling::kByRejection);
    esperto::World w;
    // Lay-outs of one choice differ only in the unseen cards, so their values lie close: each
    // solve starts from the value of the one before.
    int guess = solver::Solver::kNoGuess;
    while (r.worlds < kMaxWorlds && r.nodes < nodeBudget && sampler.sample(rng, w)) {
        solver.setNodeLimit(nodeBudget - r.nodes);
        const solver::Solution sol = solver.solveEveryCard(dealOf(v, w), guess);
        if (!sol.complete) break;
        guess = sol.value[0];
        r.nodes += sol.nodes;
        for (size_t i = 0; i < r.candidates.size(); ++i) {
            for (const solver::CardValue& cv : sol.cards) {
                if (cv.card == r.candidates[i].card) r.totals[i] += cv.value;
            }
        }
        r.worlds += 1;
    }
    solver.setNodeLimit(0);
    if (r.worlds == 0) return r;
    size_t best = 0;
    for (size_t i = 1; i < r.totals.size(); ++i) {
        if (r.totals[i] > r.totals[best]) best = i;
    }
    r.choice = r.candidates[best];
    return r;
}

}  // namespace tressette::campione
