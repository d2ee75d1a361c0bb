// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lay-outs of the unseen cards, drawn consistently with what the seat knows (the Esperto's
// WorldSampler), each solved exactly with every hand open (the solver): each candidate card is
// credited, in every lay-out, with the result its pair can force after it, and the card with the
// best total wins. The work is a number of solver nodes fixed by the budget; a lay-out whose
// solve would go past it is left out, so the same view, seed and budget always give the same
// choice.

#include <cstdint>
#include <vector>

#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"
#include "ai/solver/solver.h"

namespace tressette::campione {

struct WorldsResult {
    esperto::Candidate choice;  // card -1 when no lay-out could be solved
    std::vector<esperto::Candidate> candidates;
    std::vector<long> totals;  // each candidate's results added over the lay-outs
    long worlds = 0;
    long nodes = 0;
};

// At most this many lay-outs, however large the budget: past it the choice hardly changes.
constexpr long kMaxWorlds = 400;

// The candidates (as the Esperto's, less the busso: the open-handed solver sees no use in a
// call), valued over lay-outs until `nodeBudget` solver nodes are spent.
WorldsResult solveWorlds(const esperto::SeatView& v, long nodeBudget, uint64_t seed,
                         solver::Solver& solver);

}  // namespace tressette::campione
