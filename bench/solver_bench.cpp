// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the exact solver over a fixed set of seeded deals: the time to solve a whole deal
// from its first card (the value and a best card), and from the start of the fourth trick after
// three tricks of the rule-based player, each from an empty table; median, 90th and 99th
// percentile and largest CPU time, the nodes searched, and where the search went.
//
//   solver_bench [deals] [--every-card] [--fourth-only] [--each]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ai/card_choice.h"
#include "ai/solver/solver.h"
#include "cpu_time.h"
#include "deal_driver.h"

namespace {

using namespace tressette;
using banco::cpuMs;
using banco::quantile;

constexpr int kSmazzatePredefinite = 200;
constexpr uint32_t kSeme = 777;
constexpr int kCarteTrePrese = 12;

// The deal as the record holds it at the start of a trick.
solver::Deal smazzataDa(const Stato& s) {
    solver::Deal d;
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t v = s.Mani[posto][n];
            if (v >= 1 && v <= kCarte) d.hands[posto - 1] |= solver::bit(solver::indexOfCode(v));
        }
    }
    d.leader = s.Turno - 1;
    d.thirds = {s.Punti_Carte[1], s.Punti_Carte[2]};
    return d;
}

void riassunto(const char* nome, const std::vector<double>& ms, const std::vector<double>& nodi) {
    double somma = 0;
    for (double x : ms) somma += x;
    std::printf(
        "%-22s total %9.1f ms median %8.3f ms  p90 %8.3f  p99 %8.3f  max %8.3f   nodes median %.0f "
        "max %.0f\n",
        nome, somma, quantile(ms, 0.5), quantile(ms, 0.9), quantile(ms, 0.99), quantile(ms, 1.0),
        quantile(nodi, 0.5), quantile(nodi, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    int smazzate = kSmazzatePredefinite;
    bool ogniCarta = false, ognuna = false, soloQuarta = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every-card") == 0)
            ogniCarta = true;
        else if (std::strcmp(argv[i], "--each") == 0)
            ognuna = true;
        else if (std::strcmp(argv[i], "--fourth-only") == 0)
            soloQuarta = true;
        else
            smazzate = std::atoi(argv[i]);
    }
    Casuale caso(semiInSequenza(kSeme));
    SmazzataSenzaFinestra partita(caso);
    solver::Solver risolutore;
    std::vector<double> intera, interaNodi, quarta, quartaNodi;
    for (int k = 0; k < smazzate; ++k) {
        partita.mescolaEDistribuisci(k % kPosti + 1);
        const solver::Deal d = smazzataDa(partita.s);
        risolutore.forget();  // every solve starts from an empty table
        double t0 = cpuMs();
        solver::Solution s;
        if (!soloQuarta) {
            s = ogniCarta ? risolutore.solveEveryCard(d) : risolutore.solve(d);
            intera.push_back(cpuMs() - t0);
            interaNodi.push_back(static_cast<double>(s.nodes));
        }
        for (int c = 0; c < kCarteTrePrese; ++c) partita.gioca();
        const solver::Deal d4 = smazzataDa(partita.s);
        risolutore.forget();
        t0 = cpuMs();
        s = ogniCarta ? risolutore.solveEveryCard(d4) : risolutore.solve(d4);
        quarta.push_back(cpuMs() - t0);
        quartaNodi.push_back(static_cast<double>(s.nodes));
        if (ognuna && !soloQuarta)
            std::printf("deal %3d: whole %9.2f ms %10.0f nodes, fourth trick %7.3f ms\n", k,
                        intera.back(), interaNodi.back(), quarta.back());
        while (!partita.finita()) partita.gioca();
    }
    std::printf("%d deals%s\n", smazzate, ogniCarta ? ", every card's value" : "");
    riassunto("whole deal", intera, interaNodi);
    riassunto("from the fourth trick", quarta, quartaNodi);
    // Where the search went: the share of the cards played in each trick, and how often the
    // start of a trick was found in the table.
    const solver::Solver::Stats& st = risolutore.stats();
    long tutte = 0;
    for (long c : st.cards) tutte += c;
    std::printf("null-window searches: %ld\n", st.searches());
    for (int q : {solver::Solver::Stats::kWholePoints, solver::Solver::Stats::kThirds}) {
        for (int reached : {1, 0}) {
            std::printf("  %-12s %-11s %8ld searches %13ld nodes\n",
                        q == solver::Solver::Stats::kWholePoints ? "whole points" : "thirds",
                        reached ? "reached" : "not reached", st.searchesBy[q][reached],
                        st.nodesBy[q][reached]);
        }
    }
    for (int t = solver::kTricks; t >= 1; --t) {
        std::printf(
            "trick %2d: %5.1f%% of the cards played, %11ld starts searched, %5.1f%% found\n",
            solver::kTricks + 1 - t,
            100.0 * static_cast<double>(st.cards[t]) / static_cast<double>(tutte), st.leads[t],
            st.leads[t] ? 100.0 * static_cast<double>(st.hits[t]) / static_cast<double>(st.leads[t])
                        : 0.0);
    }
    return 0;
}
