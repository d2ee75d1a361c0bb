// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/review/deal_review.h"

#include <stdexcept>

#include "ai/card_bits.h"
#include "ai/solver/solver.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {

namespace {
// The solver's table, kept from one point of the deal to the next: later points find most of
// their positions there.
constexpr int kBitTabella = solver::Solver::kDefaultTableBits;
}  // namespace

AnalisiSmazzata::AnalisiSmazzata(std::vector<Giocata> storia, const Regolamento& regole)
    : storia_(std::move(storia)),
      regole_(regole),
      posizioni_(kCarte + 1),
      solver_(std::make_unique<solver::Solver>(kBitTabella)) {
    if (storia_.size() != static_cast<size_t>(kCarte))
        throw std::invalid_argument("una smazzata intera ha 40 giocate");
    if (!ai::classicTable(regole_))
        throw std::invalid_argument("il risolutore gioca soltanto il tavolo classico");
}

// Defined here because the header only declares solver::Solver, and unique_ptr needs the complete
// type to delete it.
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
        terzi[lato(vincitore)] += punti;
    }
    return terzi;
}

std::array<int, 2> AnalisiSmazzata::valorePosizione(int i) {
    if (posizioni_[i]) return *posizioni_[i];
    std::array<int, 2> valore{};
    if (i == kCarte) {
        // The deal's end: each side's thirds with the fraction dropped, the last trick's point.
        const std::array<int, 2> terzi = terziPrima(kCarte);
        std::array<uint8_t, 5> tavolo{};
        for (int k = kCarte - kPosti; k < kCarte; ++k)
            tavolo[storia_[static_cast<size_t>(k)].posto] = storia_[static_cast<size_t>(k)].carta;
        const int ultima =
            lato(vincitoreDellaPresa(tavolo, storia_[static_cast<size_t>(kCarte - kPosti)].posto));
        for (int l = 0; l < 2; ++l) valore[l] = ai::dealValue(terzi[l], l == ultima);
    } else {
        // The solver's pairs are the rule book's sides (ai::classicTable).
        solver::Deal d;
        // The hands as they stood before play i: every card its seat plays from i on.
        for (int k = i; k < kCarte; ++k) {
            const Giocata& g = storia_[static_cast<size_t>(k)];
            d.hands[g.posto - 1] |= ai::bit(ai::indexOfCode(g.carta));
        }
        const int inizioPresa = i - i % kPosti;
        d.leader = storia_[static_cast<size_t>(inizioPresa)].posto - 1;
        d.inTrick = i - inizioPresa;
        for (int k = 0; k < d.inTrick; ++k)
            d.trick[k] = ai::indexOfCode(storia_[static_cast<size_t>(inizioPresa + k)].carta);
        d.thirds = terziPrima(i);
        valore = solver_->solve(d).value;
    }
    posizioni_[i] = valore;
    return valore;
}

ValoreGiocata AnalisiSmazzata::valore(int i) {
    const int l = lato(storia_[static_cast<size_t>(i)].posto);
    return {valorePosizione(i)[l], valorePosizione(i + 1)[l]};
}

}  // namespace tressette
