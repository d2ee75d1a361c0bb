// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the null-window searches of a solve start: the result of the deal played out at once by
// the searches' greedy policy (ai/greedy_playout.h), which sees every hand; no calls are in play.
// The guess costs a few microseconds; it is often a point or two off, but the searches start
// nearer the value than from the middle of the range, and they cost least when they start from
// the value's own whole point (bench/solver_bench).

#include "ai/solver/solver.h"

namespace tressette::solver {

// Pair 0's result of the deal played out by the greedy policy from `deal`.
int greedyResult(const Deal& deal);

}  // namespace tressette::solver
