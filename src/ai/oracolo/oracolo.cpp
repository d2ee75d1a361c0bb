// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/oracolo/oracolo.h"

#include <memory>

#include "ai/campione/solver_view.h"
#include "ai/esperto/record_choice.h"
#include "ai/esperto/seat_view.h"
#include "ai/solver/solver.h"

namespace tressette {

namespace {

// One solver for the thread; its table carries over from one choice to the next, which is what
// makes the choices after the first of a deal quick.
solver::Solver& risolutore() {
    thread_local std::unique_ptr<solver::Solver> s = std::make_unique<solver::Solver>();
    return *s;
}

}  // namespace

esperto::World tutteLeMani(const Stato& s) {
    esperto::World w;
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (!inGioco(s.Regole, posto)) continue;
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t voce = s.Mani[posto][n];
            if (voce >= 1 && voce <= kCarte) w.hand[posto - 1] |= ai::bit(ai::indexOfCode(voce));
        }
    }
    return w;
}

bool sceltaOracolo(Stato& s) {
    // The public record (the trick on the table, the points taken, the sides and the partner of
    // the rule book) as a seat sees it, and then every hand, which no other level reads.
    const esperto::SeatView v = esperto::buildSeatView(s);
    if (!v.consistent || v.hand == 0) return false;
    const solver::Solution sol = risolutore().solve(campione::dealOf(v, tutteLeMani(s)));
    if (sol.best == solver::kNoCard) return false;
    return esperto::registraScelta(s, v, sol.best, kNessuna);
}

}  // namespace tressette
