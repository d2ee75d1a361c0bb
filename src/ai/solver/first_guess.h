// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the null-window searches of a solve start: the result of the deal played out at once by
// a short greedy policy that sees every hand. Each seat follows suit, takes a trick with the card
// that surely wins it and brings the most, gives points to a trick its partner surely takes,
// and otherwise plays its least valuable card; it leads a card that surely wins, or low towards
// its partner's sure winner: the policy of the Esperto's playouts (ai/esperto/playout.h) less
// the calls, written again in the solver's own cards so that the solver needs nothing of the
// Esperto. The guess costs a few microseconds; it is often a point or two off, but the
// searches start nearer the value than from the middle of the range, and they cost least when
// they start from the value's own whole point (bench/solver_bench).

#include "ai/solver/solver.h"

namespace tressette::solver {

// Pair 0's result of the deal played out by the greedy policy from `deal`.
int greedyResult(const Deal& deal);

}  // namespace tressette::solver
