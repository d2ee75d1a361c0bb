// SPDX-License-Identifier: GPL-3.0-or-later
// Where the computer players give away points: at every position of a fixed set of seeded deals
// (played out by the rule-based player) with two or more legal cards, every legal card is valued
// with all four hands open (the exact solver), and the Esperto's and the Campione's choices, made
// from the seat's own view, are charged what they give away from the best of them. With every
// hand open after the choice, a card's charge is what it costs against perfect play: part of it
// is the price of not seeing the other hands, which no fair player avoids.
//
// The charge shows where the points go, not which player is stronger: it favours choices made as
// if every hand were open after them, as the Campione's exact solves assume. A choice that suits
// seats seeing only their own hands may be charged more and still play better; the simulator's
// matches decide that.
//
//   campione_regret [deals] [budget-ms]
//
// Prints the mean charge in points by trick and by the card of the trick (1 = the lead), for
// both players, and the charge per deal and pair.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ai/campione/campione.h"
#include "ai/campione/solver_view.h"
#include "ai/card_choice.h"
#include "ai/esperto/esperto.h"
#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"
#include "ai/oracolo/oracolo.h"
#include "deal_driver.h"

namespace {

using namespace tressette;

constexpr uint32_t kSeme = 4242;
constexpr int kSmazzatePredefinite = 40;
constexpr int kPrese = kCarte / kPosti;
constexpr double kPuntiPerValore = 1.0 / ai::kWholePointWeight;

struct Somma {
    double esperto = 0, campione = 0;
    int posizioni = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int smazzate = argc > 1 ? std::atoi(argv[1]) : kSmazzatePredefinite;
    const int budget = argc > 2 ? std::atoi(argv[2]) : kTempoEspertoPredefinito;
    Casuale caso(semiInSequenza(kSeme));
    SmazzataSenzaFinestra d(caso);
    solver::Solver risolutore;
    // By trick, and by the card of the trick (0 the lead).
    Somma perPresa[kPrese][kPosti];
    uint64_t seme = 0;
    for (int k = 0; k < smazzate; ++k) {
        d.mescolaEDistribuisci(k % kPosti + 1);
        risolutore.forget();
        while (!d.finita()) {
            d.inizioTurno();
            const esperto::SeatView v = esperto::buildSeatView(d.s);
            const solver::Deal deal = campione::dealOf(v, tutteLeMani(d.s));
            const solver::Cards legali = deal.legal();
            ++seme;
            if (v.consistent && (legali & (legali - 1)) != 0) {
                const solver::Solution sol = risolutore.solveEveryCard(deal);
                auto perdita = [&](int carta) {
                    int valore = 0;
                    for (const solver::CardValue& cv : sol.cards) {
                        if (cv.card == carta) valore = cv.value;
                    }
                    return (sol.value[solver::pairOf(deal.toPlay())] - valore) * kPuntiPerValore;
                };
                Somma& somma = perPresa[(d.s.Carte_Giocate - 1) / kPosti][deal.inTrick];
                somma.esperto += perdita(esperto::search(v, budget, seme).choice.card);
                somma.campione += perdita(campione::choose(v, budget, seme).card);
                somma.posizioni += 1;
            }
            d.registra(scelgo_carta_da_giocare(d.s, caso));
        }
    }
    std::printf("%d deals, budget %d ms: points given away per position (Esperto / Campione)\n",
                smazzate, budget);
    std::printf("trick      lead           2nd            3rd            4th\n");
    Somma tutto;
    for (int p = 0; p < kPrese; ++p) {
        std::printf("%5d ", p + 1);
        for (int ordine = 0; ordine < kPosti; ++ordine) {
            const Somma& x = perPresa[p][ordine];
            tutto.esperto += x.esperto;
            tutto.campione += x.campione;
            if (x.posizioni == 0) {
                std::printf("%15s", "-");
                continue;
            }
            std::printf("  %5.3f / %5.3f", x.esperto / x.posizioni, x.campione / x.posizioni);
        }
        std::printf("\n");
    }
    const double coppie = 2.0 * smazzate;
    std::printf("per deal and pair: Esperto %.3f, Campione %.3f\n", tutto.esperto / coppie,
                tutto.campione / coppie);
    return 0;
}
