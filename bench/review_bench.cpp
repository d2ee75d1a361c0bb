// SPDX-License-Identifier: GPL-3.0-or-later
// Time to value every play of a finished deal with the exact solver, as the deal review does:
// deals played by the rule-based player from seeded shuffles. Prints the median and the largest
// CPU time per deal.
//
//   review_bench [deals]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ai/card_choice.h"
#include "ai/review/deal_review.h"
#include "cpu_time.h"
#include "deal_driver.h"

namespace {

using namespace tressette;
using banco::cpuMs;

constexpr uint32_t kSeme = 777;

}  // namespace

int main(int argc, char** argv) {
    const int smazzate = argc > 1 ? std::atoi(argv[1]) : 20;
    Casuale caso(semiInSequenza(kSeme));
    SmazzataSenzaFinestra d(caso);
    std::vector<double> tempi;
    for (int k = 0; k < smazzate; ++k) {
        d.mescolaEDistribuisci(k % kPosti + 1);
        while (!d.finita()) {
            d.inizioTurno();
            d.registra(scelgo_carta_da_giocare(d.s, caso));
        }
        const double t0 = cpuMs();
        AnalisiSmazzata a(d.s.Storia);
        for (int i = 0; i < kCarte; ++i) a.valore(i);
        tempi.push_back(cpuMs() - t0);
    }
    std::sort(tempi.begin(), tempi.end());
    std::printf("smazzate analizzate: %zu, mediana %.0f ms, massimo %.0f ms\n", tempi.size(),
                tempi[tempi.size() / 2], tempi.back());
    return 0;
}
