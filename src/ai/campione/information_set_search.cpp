// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/campione/information_set_search.h"

#include <cmath>
#include <vector>

#include "ai/esperto/fast_random.h"
#include "ai/esperto/world_sampler.h"
#include "ai/greedy_playout.h"

namespace tressette::campione {

namespace {

using ai::Cards;

// A pass costs what one lay-out with one candidate costs the Esperto's search, times this many
// tenths for the tree's walk on top of it (bench/campione_bench, the early tricks): 1.6 times as
// much at 10 ms, nearly twice at the game's budget for the median choice, whose larger tree lies
// further out in memory, and up to 3 times for the choices of the second and third tricks, with
// the most passes and the largest trees.
constexpr long kPassCostTenths = 25;
// The results are scaled to 0..1: pair 0's result less pair 1's, over the widest that difference
// can be (every point and the last trick to one pair).
constexpr double kMostResult = ai::kDealValue;
// The weight of the bonus for cards tried less often, on that scale.
constexpr double kExploration = 0.3;

struct Node {
    int card = -1;
    int mover = 0;  // the seat that plays the card
    int firstChild = -1, sibling = -1;
    double visits = 0;     // passes through the card
    double available = 0;  // passes in which the card could be played from its parent
    double total = 0;      // the sum of the results of the passes, for the mover's pair
};

double score(const Node& n, double parentPasses) {
    return n.total / n.visits + kExploration * std::sqrt(std::log(parentPasses) / n.visits);
}

// The k-th card (from 0) of a mask.
int nthCard(Cards m, int k) {
    for (; k > 0; --k) m &= m - 1;
    return ai::lowest(m);
}

// The passes a budget buys with this many cards still to play.
long passesFor(int budgetMs, int cardsLeft) {
    return static_cast<long>(budgetMs) * esperto::kUnitsPerMs * 10 /
           (esperto::worldCost(1, cardsLeft) * kPassCostTenths);
}

}  // namespace

esperto::Candidate informationSetSearch(const esperto::SeatView& v, int budgetMs, uint64_t seed) {
    using namespace esperto;
    const std::vector<Candidate> candidates = candidatesOf(v);
    if (candidates.size() <= 1) return candidates.empty() ? Candidate{} : candidates.front();

    const long passes = passesFor(budgetMs, kCarte - count(v.played));
    FastRandom rng(seed);
    WorldSampler sampler(v, CallSampling::kByRejection);
    // The seat's own candidates come first (nodes 0..n-1): every lay-out offers all of them.
    std::vector<Node> tree(candidates.size());
    tree.reserve(candidates.size() + static_cast<size_t>(passes));
    for (size_t i = 0; i < candidates.size(); ++i) tree[i].card = candidates[i].card;
    for (Node& n : tree) n.mover = v.me;

    World w;
    std::vector<int> path;
    long done = 0;
    for (; done < passes && sampler.sample(rng, w); ++done) {
        // The seat's choice: every candidate once, then the best score.
        size_t pick = 0;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (tree[i].visits == 0) {
                pick = i;
                break;
            }
            if (score(tree[i], static_cast<double>(done)) >
                score(tree[pick], static_cast<double>(done)))
                pick = i;
        }
        Playout d = startingPoint(v, w);
        if (candidates[pick].call == kBusso)
            d.bussoSeat = v.me, d.bussoSuit = suitOf(candidates[pick].card);
        d.play(candidates[pick].card);
        path.assign(1, static_cast<int>(pick));

        // Down the tree while every legal card of the lay-out is in it.
        int at = static_cast<int>(pick);
        while (!d.over()) {
            const Cards legal = d.legal();
            Cards missing = legal;
            for (int c = tree[at].firstChild; c >= 0; c = tree[c].sibling) {
                if (!(legal & bit(tree[c].card))) continue;
                missing &= ~bit(tree[c].card);
                tree[c].available += 1;
            }
            if (missing) {
                // A new card: the playout's own choice when it is new, else one at random.
                const int policy = d.policy();
                const int card =
                    (missing & bit(policy)) ? policy : nthCard(missing, rng.below(count(missing)));
                Node n;
                n.card = card;
                n.mover = d.turn();
                n.available = 1;
                n.sibling = tree[at].firstChild;
                tree[at].firstChild = static_cast<int>(tree.size());
                path.push_back(static_cast<int>(tree.size()));
                tree.push_back(n);
                d.play(card);
                break;
            }
            int best = -1;
            for (int c = tree[at].firstChild; c >= 0; c = tree[c].sibling) {
                if (!(legal & bit(tree[c].card))) continue;
                if (best < 0 ||
                    score(tree[c], tree[c].available) > score(tree[best], tree[best].available))
                    best = c;
            }
            d.play(tree[best].card);
            path.push_back(best);
            at = best;
        }
        d.finish();

        const double pair0 = (d.result(0) - d.result(1) + kMostResult) / (2 * kMostResult);
        for (int i : path) {
            tree[i].visits += 1;
            tree[i].total += pairOf(tree[i].mover) == 0 ? pair0 : 1 - pair0;
        }
    }
    if (done == 0) return {};
    // The candidate tried most often: the search spends its passes on the best.
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i) {
        if (tree[i].visits > tree[best].visits) best = i;
    }
    return candidates[best];
}

}  // namespace tressette::campione
