// SPDX-License-Identifier: GPL-3.0-or-later
// Time per choice of the Esperto level, over the positions of whole deals (every card of every
// seat, as the rule-based player plays them out), at a given budget: median, 90th percentile and
// largest CPU time of one choice, over all choices and over those that searched (two or more
// candidates), and the speed in work units per millisecond that calibrates the budget
// (esperto::kUnitsPerMs).
//
//   esperto_bench [--benchmark_filter=...]   (arguments: the budget in ms)
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "ai/card_choice.h"
#include "ai/esperto/esperto.h"
#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"
#include "cpu_time.h"
#include "deal_driver.h"

namespace {

using namespace tressette;
using banco::cpuMs;
using banco::quantile;

constexpr int kSmazzate = 12;
constexpr uint32_t kSeme = 4242;

// Every position of a few deals, just before its card is chosen.
const std::vector<Stato>& posizioni() {
    static const std::vector<Stato> tutte = [] {
        std::vector<Stato> out;
        Casuale caso(semiInSequenza(kSeme));
        SmazzataSenzaFinestra d(caso);
        for (int k = 0; k < kSmazzate; ++k) {
            d.mescolaEDistribuisci(k % kPosti + 1);
            while (!d.finita()) {
                d.inizioTurno();
                out.push_back(d.s);
                d.registra(scelgo_carta_da_giocare(d.s, caso));
            }
        }
        return out;
    }();
    return tutte;
}

void BM_SceltaEsperto(benchmark::State& state) {
    const int budget = static_cast<int>(state.range(0));
    std::vector<double> tutte, ricerche;
    double lavoro = 0, tempoRicerche = 0;
    Casuale caso(semiInSequenza(kSeme));
    for (auto _ : state) {
        for (const Stato& p : posizioni()) {
            Stato s = p;
            Livelli livelli;
            livelli.tempoMs = static_cast<uint16_t>(budget);
            const esperto::SeatView v = esperto::buildSeatView(s);
            const size_t candidati = esperto::candidatesOf(v).size();
            const double t0 = cpuMs();
            benchmark::DoNotOptimize(sceltaEsperto(s, caso, livelli));
            const double ms = cpuMs() - t0;
            tutte.push_back(ms);
            if (candidati > 1) {
                ricerche.push_back(ms);
                const long mondi = esperto::worldsFor(budget, static_cast<int>(candidati),
                                                      kCarte - esperto::count(v.played));
                lavoro += static_cast<double>(mondi) *
                          static_cast<double>(esperto::worldCost(
                              static_cast<int>(candidati), kCarte - esperto::count(v.played)));
                tempoRicerche += ms;
            }
        }
    }
    state.counters["choices"] = static_cast<double>(tutte.size());
    state.counters["median_ms"] = quantile(tutte, 0.5);
    state.counters["p90_ms"] = quantile(tutte, 0.9);
    state.counters["max_ms"] = quantile(tutte, 1.0);
    state.counters["search_median_ms"] = quantile(ricerche, 0.5);
    state.counters["search_max_ms"] = quantile(ricerche, 1.0);
    state.counters["units_per_ms"] = tempoRicerche > 0 ? lavoro / tempoRicerche : 0;
}
BENCHMARK(BM_SceltaEsperto)
    ->Arg(5)
    ->Arg(30)
    ->Arg(kTempoEspertoPredefinito)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
