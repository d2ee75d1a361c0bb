// SPDX-License-Identifier: GPL-3.0-or-later
// The Campione's figures, over every position of a fixed set of seeded deals (every card of every
// seat, as the rule-based player plays them out):
//   campione_bench [deals] [budget-ms]   time per choice at the budget (the game's by default):
//                                        median, 99th percentile and largest CPU time, overall
//                                        and by trick
//   campione_bench --calibrate [deals]   the solver's nodes for one lay-out (every card's value)
//                                        by the cards still to be played, and nodes per ms, overall
//                                        and as the level's choices spend them at the game's
//                                        budget: the constants of campione.cpp
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "ai/campione/campione.h"
#include "ai/campione/solver_view.h"
#include "ai/campione/world_solving.h"
#include "ai/card_choice.h"
#include "ai/esperto/esperto.h"
#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"
#include "ai/esperto/world_sampler.h"
#include "cpu_time.h"
#include "deal_driver.h"

namespace {

using namespace tressette;
using banco::cpuMs;
using banco::quantile;

constexpr uint32_t kSeme = 4242;
constexpr int kSmazzatePredefinite = 12;
constexpr int kMondiPerPosizione = 8;

// Every position of the deals, just before its card is chosen.
std::vector<Stato> posizioni(int smazzate) {
    std::vector<Stato> out;
    Casuale caso(semiInSequenza(kSeme));
    SmazzataSenzaFinestra d(caso);
    for (int k = 0; k < smazzate; ++k) {
        d.mescolaEDistribuisci(k % kPosti + 1);
        while (!d.finita()) {
            d.inizioTurno();
            out.push_back(d.s);
            d.registra(scelgo_carta_da_giocare(d.s, caso));
        }
    }
    return out;
}

void calibra(const std::vector<Stato>& tutte) {
    solver::Solver risolutore;
    std::map<int, std::vector<double>> nodi;
    double tuttiNodi = 0, tuttoTempo = 0;
    esperto::FastRandom rng(1);
    for (const Stato& s : tutte) {
        const esperto::SeatView v = esperto::buildSeatView(s);
        const int rimaste = kCarte - esperto::count(v.played);
        if (rimaste > 32) continue;
        esperto::WorldSampler campionatore(v);
        esperto::World w;
        risolutore.forget();
        // As the Campione solves them: each lay-out from the value of the one before.
        int stima = solver::Solver::kNoGuess;
        for (int k = 0; k < kMondiPerPosizione && campionatore.sample(rng, w); ++k) {
            const double t0 = cpuMs();
            const solver::Solution sol = risolutore.solveEveryCard(campione::dealOf(v, w), stima);
            stima = sol.value[0];
            tuttoTempo += cpuMs() - t0;
            tuttiNodi += static_cast<double>(sol.nodes);
            nodi[rimaste].push_back(static_cast<double>(sol.nodes));
        }
    }
    std::printf("cards left: median / 90th percentile / largest nodes of one lay-out\n");
    for (const auto& [rimaste, n] : nodi)
        std::printf("%2d: %9.0f %9.0f %9.0f\n", rimaste, quantile(n, 0.5), quantile(n, 0.9),
                    quantile(n, 1.0));
    std::printf("nodes per ms: %.0f\n", tuttoTempo > 0 ? tuttiNodi / tuttoTempo : 0.0);
}

// Nodes per ms as the level spends them: every choice among two or more cards that solves at the
// game's budget, with the level's table and the nodes it buys there, by the cards still to be
// played, and the longest of those choices.
void velocita(const std::vector<Stato>& tutte) {
    solver::Solver risolutore(campione::kBitTabella);
    std::map<int, std::vector<double>> perScelta;
    std::map<int, double> nodi, tempo;
    uint64_t seme = 1;
    for (const Stato& s : tutte) {
        const esperto::SeatView v = esperto::buildSeatView(s);
        const int rimaste = kCarte - esperto::count(v.played);
        if (!campione::solvesAt(kTempoEspertoPredefinito, rimaste)) continue;
        if (esperto::candidatesOf(v).size() < 2) continue;
        const double t0 = cpuMs();
        const campione::WorldsResult r = campione::solveWorlds(
            v, campione::nodesFor(kTempoEspertoPredefinito, rimaste), seme++, risolutore);
        const double ms = cpuMs() - t0;
        if (r.nodes == 0 || ms <= 0) continue;
        nodi[rimaste] += static_cast<double>(r.nodes);
        tempo[rimaste] += ms;
        perScelta[rimaste].push_back(ms);
    }
    std::printf("cards left: nodes per ms of the level's choices, the longest choice (ms)\n");
    for (const auto& [rimaste, ms] : perScelta)
        std::printf("%2d: %7.0f %7.1f  (%zu choices)\n", rimaste, nodi[rimaste] / tempo[rimaste],
                    quantile(ms, 1.0), ms.size());
}

void tempi(int smazzate, int budget) {
    std::vector<double> tutte, ricerche, albero, soluzioni;
    std::map<int, std::vector<double>> perPresa;
    Casuale caso(semiInSequenza(kSeme));
    for (const Stato& p : posizioni(smazzate)) {
        Stato s = p;
        Livelli livelli;
        livelli.tempoMs = static_cast<uint16_t>(budget);
        const size_t candidati = esperto::candidatesOf(esperto::buildSeatView(s)).size();
        const double t0 = cpuMs();
        sceltaCampione(s, caso, livelli);
        const double ms = cpuMs() - t0;
        tutte.push_back(ms);
        if (candidati > 1) ricerche.push_back(ms);
        (campione::solvesAt(budget, kCarte - (p.Carte_Giocate - 1)) ? soluzioni : albero)
            .push_back(ms);
        perPresa[(p.Carte_Giocate - 1) / kPosti + 1].push_back(ms);
    }
    std::printf("budget %d ms, %zu choices: median %.2f ms, 99th percentile %.2f, largest %.2f\n",
                budget, tutte.size(), quantile(tutte, 0.5), quantile(tutte, 0.99),
                quantile(tutte, 1.0));
    std::printf("  %zu choices among two or more cards: median %.2f ms, 99th percentile %.2f\n",
                ricerche.size(), quantile(ricerche, 0.5), quantile(ricerche, 0.99));
    std::printf("  largest with the tree %.2f ms, with solves %.2f\n", quantile(albero, 1.0),
                quantile(soluzioni, 1.0));
    for (const auto& [presa, t] : perPresa) {
        const bool prima = campione::solvesAt(budget, kCarte - (presa - 1) * kPosti);
        const bool ultima = campione::solvesAt(budget, kCarte - presa * kPosti + 1);
        std::printf("  trick %2d: median %7.2f  largest %7.2f  (%s)\n", presa, quantile(t, 0.5),
                    quantile(t, 1.0), prima ? "solves" : (ultima ? "tree, then solves" : "tree"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--calibrate") == 0) {
        const std::vector<Stato> tutte =
            posizioni(argc > 2 ? std::atoi(argv[2]) : kSmazzatePredefinite);
        calibra(tutte);
        velocita(tutte);
        return 0;
    }
    const int smazzate = argc > 1 ? std::atoi(argv[1]) : kSmazzatePredefinite;
    const int budget = argc > 2 ? std::atoi(argv[2]) : kTempoEspertoPredefinito;
    tempi(smazzate, budget);
    return 0;
}
