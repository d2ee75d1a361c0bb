// SPDX-License-Identifier: GPL-3.0-or-later
// Time of the hint: the strongest level's choice for seat 1 on a copy of the record, over every
// turn of seat 1 in a set of seeded deals. Prints the median, the 99th percentile and the
// largest CPU time of one hint.
//
//   suggestion_bench [deals]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ai/card_choice.h"
#include "aids/aiuti.h"
#include "cpu_time.h"
#include "deal_driver.h"

namespace {

using namespace tressette;
using banco::cpuMs;
using banco::quantile;

constexpr uint32_t kSeme = 4242;

}  // namespace

int main(int argc, char** argv) {
    const int smazzate = argc > 1 ? std::atoi(argv[1]) : 40;
    Casuale caso(semiInSequenza(kSeme));
    SmazzataSenzaFinestra d(caso);
    std::vector<double> tempi;
    for (int k = 0; k < smazzate; ++k) {
        d.mescolaEDistribuisci(k % kPosti + 1);
        while (!d.finita()) {
            d.inizioTurno();
            if (d.s.Turno == 1) {
                const double t0 = cpuMs();
                const Mossa c = consiglioPerLaPersona(d.s);
                tempi.push_back(cpuMs() - t0);
                if (c.carta == 0) std::fprintf(stderr, "nessun consiglio\n");
            }
            d.registra(scelgo_carta_da_giocare(d.s, caso));
        }
    }
    std::printf("suggerimenti: %zu, mediana %.1f ms, 99%% %.1f ms, massimo %.1f ms\n", tempi.size(),
                quantile(tempi, 0.5), quantile(tempi, 0.99),
                *std::max_element(tempi.begin(), tempi.end()));
    return 0;
}
