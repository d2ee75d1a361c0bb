// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a finished deal: a deal played with the best card at every turn costs nobody
// anything; one worse card costs exactly what the solver says it is worse, and nothing after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/card_bits.h"
#include "ai/review/deal_review.h"
#include "ai/solver/solver.h"
#include "rules/random.h"
#include "rules/shuffle.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {
namespace {

uint8_t codiceDi(int cartaSolver) {
    return ai::codeOfIndex(cartaSolver);
}
int cartaSolverDi(uint8_t codice) {
    return ai::indexOfCode(codice);
}

// The next seat to play after the plays so far, with the first trick led by seat 1.
int aChiTocca(const std::vector<Giocata>& storia) {
    const size_t n = storia.size();
    if (n == 0) return 1;
    if (n % kPosti != 0) return storia.back().posto % kPosti + 1;
    std::array<uint8_t, 5> tavolo{};
    for (size_t k = n - kPosti; k < n; ++k) tavolo[storia[k].posto] = storia[k].carta;
    return vincitoreDellaPresa(tavolo, storia[n - kPosti].posto);
}

// The deal from the plays so far, for the solver.
solver::Deal posizione(const std::array<std::vector<uint8_t>, 5>& mani,
                       const std::vector<Giocata>& storia) {
    solver::Deal d;
    for (int posto = 1; posto <= kPosti; ++posto)
        for (uint8_t c : mani[posto]) {
            const bool giocata = std::any_of(storia.begin(), storia.end(),
                                             [&](const Giocata& g) { return g.carta == c; });
            if (!giocata) d.hands[posto - 1] |= solver::bit(cartaSolverDi(c));
        }
    const size_t n = storia.size(), inizio = n - n % kPosti;
    d.leader = (n == inizio ? aChiTocca(storia) : storia[inizio].posto) - 1;
    d.inTrick = static_cast<int>(n - inizio);
    for (int k = 0; k < d.inTrick; ++k) d.trick[k] = cartaSolverDi(storia[inizio + k].carta);
    return d;
}

struct Smazzata {
    std::vector<Giocata> storia;
    int sbagliata = -1;  // the play made worse on purpose
    int costo = 0;       // what the solver says it costs
};

// A seeded deal played to its end with the solver's best card everywhere, but for one play
// (when sbaglia >= 0) replaced by the worst legal card if it is worse than the best.
Smazzata giocaConIlSolver(uint32_t seme, int sbaglia) {
    Stato s;
    Casuale caso(semiInSequenza(seme));
    Mescola(s, caso);
    std::array<std::vector<uint8_t>, 5> mani;
    for (int k = 0; k < kCarte; ++k)
        mani[k % kPosti + 1].push_back(static_cast<uint8_t>(s.Mazzo[k + 1]));
    Smazzata out;
    solver::Solver sv;
    std::array<int, 2> terzi{};
    while (out.storia.size() < static_cast<size_t>(kCarte)) {
        // The thirds of the finished tricks, as the analysis counts them.
        if (out.storia.size() % kPosti == 0 && !out.storia.empty()) {
            const size_t n = out.storia.size();
            int punti = 0;
            for (size_t k = n - kPosti; k < n; ++k) punti += terziCarta(out.storia[k].carta);
            terzi[(aChiTocca(out.storia) - 1) & 1] += punti;
        }
        solver::Deal d = posizione(mani, out.storia);
        d.thirds = terzi;
        const int i = static_cast<int>(out.storia.size());
        const solver::Solution sol = i == sbaglia ? sv.solveEveryCard(d) : sv.solve(d);
        int carta = sol.best;
        if (i == sbaglia) {
            const auto peggiore =
                std::min_element(sol.cards.begin(), sol.cards.end(),
                                 [](const solver::CardValue& a, const solver::CardValue& b) {
                                     return a.value < b.value;
                                 });
            const int coppia = d.toPlay() & 1;
            if (peggiore->value < sol.value[coppia]) {
                carta = peggiore->card;
                out.sbagliata = i;
                out.costo = sol.value[coppia] - peggiore->value;
            }
        }
        out.storia.push_back({static_cast<uint8_t>(d.toPlay() + 1), codiceDi(carta), 0});
    }
    return out;
}

TEST(AnalisiSmazzata, ConLaCartaMiglioreOgniVoltaNessunoPerdeNulla) {
    for (uint32_t seme : {1u}) {
        const Smazzata sm = giocaConIlSolver(seme, -1);
        AnalisiSmazzata a(sm.storia);
        for (int i = 0; i < kCarte; ++i) EXPECT_EQ(a.valore(i).perdita(), 0) << seme << " " << i;
    }
}

TEST(AnalisiSmazzata, UnaCartaPeggioreCostaQuelloCheDiceIlSolutore) {
    int provate = 0;
    // A deal whose 30th card has a worse choice, and whose solves are quick.
    for (uint32_t seme : {7u}) {
        const Smazzata sm = giocaConIlSolver(seme, 29);
        if (sm.sbagliata < 0) continue;  // every card was as good there
        ++provate;
        AnalisiSmazzata a(sm.storia);
        for (int i = 0; i < kCarte; ++i) {
            const int atteso = i == sm.sbagliata ? sm.costo : 0;
            EXPECT_EQ(a.valore(i).perdita(), atteso) << seme << " " << i;
        }
    }
    EXPECT_EQ(provate, 1);
}

}  // namespace
}  // namespace tressette
