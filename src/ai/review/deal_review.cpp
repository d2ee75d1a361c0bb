// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/review/deal_review.h"

#include <stdexcept>

#include "ai/campione/solver_view.h"
#include "ai/solver/solver.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {

namespace {
// A table of 2^18 entries: a finished deal is solved from each of its plays once.
constexpr int kBitTabella = 18;

int solverCard(uint8_t codice) {
    return campione::toSolverCard(esperto::indexOfCode(codice));
}
}  // namespace

AnalisiSmazzata::AnalisiSmazzata(std::vector<Giocata> storia)
    : storia_(std::move(storia)), solver_(std::make_unique<solver::Solver>(kBitTabella)) {
    if (storia_.size() != static_cast<size_t>(kCarte))
        throw std::invalid_argument("una smazzata intera ha 40 giocate");
}

AnalisiSmazzata::~AnalisiSmazzata() = default;

std::array<int, 2> AnalisiSmazzata::terziPrima(int i) const {
    std::array<int, 2> terzi{};
    for (int presa = 0; presa + kPosti <= i; presa += kPosti) {
        std::array<uint8_t, 5> tavolo{};
        int punti = 0;
        for (int k = 0; k < kPosti; ++k) {
            const Giocata& g = storia_[static_cast<size_t>(presa + k)];
            tavolo[g.posto] = g.carta;
            punti += terziCarta(g.carta);
        }
        const int vincitore =
            vincitoreDellaPresa(tavolo, storia_[static_cast<size_t>(presa)].posto);
        terzi[(vincitore - 1) & 1] += punti;
    }
    return terzi;
}

ValoreGiocata AnalisiSmazzata::valore(int i) {
    solver::Deal d;
    // The hands as they stood before play i: every card its seat plays from i on.
    for (int k = i; k < kCarte; ++k) {
        const Giocata& g = storia_[static_cast<size_t>(k)];
        d.hands[g.posto - 1] |= solver::bit(solverCard(g.carta));
    }
    const int inizioPresa = i - i % kPosti;
    d.leader = storia_[static_cast<size_t>(inizioPresa)].posto - 1;
    d.inTrick = i - inizioPresa;
    for (int k = 0; k < d.inTrick; ++k)
        d.trick[k] = solverCard(storia_[static_cast<size_t>(inizioPresa + k)].carta);
    d.thirds = terziPrima(i);
    solver_->forget();
    const solver::Solution sol = solver_->solveEveryCard(d);
    const int giocata = solverCard(storia_[static_cast<size_t>(i)].carta);
    const int coppia = (storia_[static_cast<size_t>(i)].posto - 1) & 1;
    ValoreGiocata v;
    v.migliore = sol.value[coppia];
    v.giocata = v.migliore;
    for (const solver::CardValue& c : sol.cards)
        if (c.card == giocata) v.giocata = c.value;
    return v;
}

}  // namespace tressette
