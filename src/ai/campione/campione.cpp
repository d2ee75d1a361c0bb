// SPDX-License-Identifier: GPL-3.0-or-later
// The "Campione" level: the Esperto's view of the deal, with exact solves where they fit.
//
// 1. The seat sees the deal through the Esperto's SeatView (its own hand and the public record
//    only) and draws lay-outs of the unseen cards with the Esperto's WorldSampler, keeping only
//    those that meet the calls rather than dealing first the cards the calls require, so that
//    the lay-outs come in their true proportions (CallSampling::kByRejection).
// 2. Once the deal is short enough that the budget buys a dozen exact solves (at the median cost
//    of a solve with that many cards left), every lay-out is solved with all hands open
//    (ai/solver): each candidate card is credited with the result its pair can force after it in
//    that lay-out (whole points, thirds as the tie-break), and the card with the best total over
//    the lay-outs is played (world_solving.h). At the game's budget that is from the second
//    card of the third trick on (31 cards left); at 10 ms from 25 cards left.
// 3. Earlier in the deal, when one exact solve would take most of the budget, a tree of plays
//    seen from the seat's own knowledge is grown over sampled lay-outs with the searches' greedy
//    playouts (information_set_search.h). Should no lay-out fit the view, the Esperto's own
//    search chooses.
// 4. The work is fixed by the budget, never by the clock: a number of solver nodes or of passes
//    calibrated against the machine (bench/campione_bench.cpp), the table emptied before each
//    choice, and the search seeded from the game's generator, so the same seed gives the same
//    choice.
// Its calls and its answer to a partner's busso are the Esperto's conventions (the candidates
// come from them). While it solves lay-outs it calls volo and striscio but does not knock: the
// open-handed solves see no use in a busso; earlier in the deal it may knock.
#include "ai/campione/campione.h"

#include <algorithm>
#include <memory>

#include "ai/campione/information_set_search.h"
#include "ai/campione/world_solving.h"
#include "ai/esperto/esperto.h"
#include "ai/esperto/record_choice.h"
#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"

namespace tressette {

namespace campione {

namespace {

// Solver nodes per millisecond of one core of the reference machine, with a margin, by the cards
// still to be played: a node of a larger position costs more (more cards to order and bound,
// more table reads that miss the cache). bench/campione_bench.cpp --calibrate measures them as
// the level spends them at the game's budget: 64,000 with 31 cards left, rising to 98,000 with
// 21 and more below, the longest choices about a third slower than the average. The solver has
// since been made cheaper node for node (the same nodes; 66,000-84,000 and 104,000-135,000 in
// later runs), and the rates were kept: changing them would change the level's play.
constexpr int kCarteNodiVeloci = 21;
constexpr long kNodiPerMsGrandi = 45000;  // with more cards left than kCarteNodiVeloci
constexpr long kNodiPerMs = 60000;
// The nodes a lay-out's every-card solve takes at the median, by the cards still to be played,
// each solve starting from the value of the lay-out before (bench/campione_bench.cpp
// --calibrate, 200 deals); with more cards than these, it is too dear to try.
constexpr int kCarteRisolvibili = 32;
constexpr long kNodiPerMondo[kCarteRisolvibili + 1] = {
    1,     1,     2,     3,     4,     10,    16,     24,     35,     67,     108,
    198,   374,   251,   424,   661,   1517,  1491,   2007,   3087,   7686,   7391,
    10936, 13451, 32839, 30582, 43384, 53727, 131408, 123700, 144020, 179575, 525205};
// Solves begin once the budget buys at least this many lay-outs at that median.
constexpr long kMinimoMondi = 12;
// When no lay-out could be solved within the budget, the Esperto searches with this share of it.
constexpr int kQuotaRipiego = 4;

// One solver for every Campione seat of the thread.
solver::Solver& risolutore() {
    thread_local std::unique_ptr<solver::Solver> s = std::make_unique<solver::Solver>(kBitTabella);
    return *s;
}

}  // namespace

long nodesFor(int budgetMs, int cardsLeft) {
    return static_cast<long>(budgetMs) *
           (cardsLeft > kCarteNodiVeloci ? kNodiPerMsGrandi : kNodiPerMs);
}

bool solvesAt(int budgetMs, int cardsLeft) {
    return cardsLeft <= kCarteRisolvibili &&
           nodesFor(budgetMs, cardsLeft) >= kMinimoMondi * kNodiPerMondo[cardsLeft];
}

esperto::Candidate choose(const esperto::SeatView& v, int budgetMs, uint64_t seed) {
    using namespace esperto;
    const int carteRimaste = kCarte - count(v.played);
    Candidate scelta;
    int budgetEsperto = budgetMs;
    if (solvesAt(budgetMs, carteRimaste)) {
        scelta = solveWorlds(v, nodesFor(budgetMs, carteRimaste), seed, risolutore()).choice;
        budgetEsperto = std::max(1, budgetMs / kQuotaRipiego);
    } else {
        scelta = informationSetSearch(v, budgetMs, seed);
    }
    if (scelta.card < 0) scelta = search(v, budgetEsperto, seed).choice;
    return scelta;
}

}  // namespace campione

ConsiglioCampione consiglioCampione(const Stato& s, uint64_t seme, const Livelli& livelli) {
    const esperto::SeatView v = esperto::buildSeatView(s);
    if (!v.consistent || v.hand == 0) return {};
    const esperto::Candidate scelta = campione::choose(v, tempoEsperto(livelli), seme);
    if (scelta.card < 0) return {};
    return {esperto::codeOfIndex(scelta.card), scelta.call};
}

bool sceltaCampione(Stato& s, Casuale& caso, const Livelli& livelli) {
    const esperto::SeatView v = esperto::buildSeatView(s);
    if (!v.consistent || v.hand == 0) return false;
    const esperto::Candidate scelta = campione::choose(v, tempoEsperto(livelli), semeRicerca(caso));
    if (scelta.card < 0) return false;
    return esperto::registraScelta(s, v, scelta.card, scelta.call);
}

}  // namespace tressette
