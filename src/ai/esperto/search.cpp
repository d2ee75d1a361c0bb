// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/esperto/search.h"

#include <algorithm>

#include "ai/esperto/conventions.h"
#include "ai/esperto/world_sampler.h"
#include "ai/greedy_playout.h"

namespace tressette::esperto {

// Chooses a card and its call by playing every candidate out over the same sampled lay-outs and
// comparing totals for the seat's pair. candidatesOf lists the plays, worldsFor turns the budget
// into a number of lay-outs, and startingPoint rebuilds the current trick on each one before
// search copies it per candidate. Randomness comes only from the given seed.
Playout startingPoint(const SeatView& v, const World& w) {
    Playout d;
    d.hand = w.hand;
    d.leader = v.leader;
    // A view is built only for the table whose sides are the playout's pairs (ai::classicTable).
    d.thirds = {v.thirds[0], v.thirds[1]};
    d.tricksDone = v.tricksDone;
    for (int k = 0; k < v.inTrick; ++k) {
        // Seats are replayed in playing order, wrapping round: with leader 3 the second card
        // belongs to seat 0.
        const int seat = (v.leader + k) & 3;
        d.inTrick = k;
        d.hand[seat] |= bit(v.trickCard[seat]);  // played again, to rebuild the trick's state
        d.play(v.trickCard[seat]);
        if (seat == v.bussoSeat) d.bussoSeat = seat, d.bussoSuit = suitOf(v.trickCard[seat]);
    }
    return d;
}

long worldCost(int candidates, int cardsLeft) {
    return static_cast<long>(candidates) * cardsLeft * (kCardBase + cardsLeft / 2) + kSampleBase +
           kSamplePerCard * cardsLeft;
}

long worldsFor(int budgetMs, int candidates, int cardsLeft) {
    // For example, 10 candidates with 40 cards left cost 10 * 40 * 24 + 100 + 560 = 10260 units,
    // so 100 ms buys 80000000 / 10260 = 7797 worlds.
    return std::clamp(static_cast<long>(budgetMs) * kUnitsPerMs / worldCost(candidates, cardsLeft),
                      kMinWorlds, kMaxWorlds);
}

std::vector<Candidate> candidatesOf(const SeatView& v) {
    std::vector<Candidate> out;
    const Cards allowed = allowedCards(v);
    const Cards unseen = v.unknown();
    int previous = -1;
    for (Cards m = allowed; m; m &= m - 1) {
        const int card = lowest(m);
        // Two cards of a suit with no unseen card between them and the same points are as good
        // as each other: only the weaker is tried.
        if (previous >= 0 && suitOf(previous) == suitOf(card) &&
            thirdsOf(previous) == thirdsOf(card) &&
            (strongerThan(previous) & ~strongerThan(card) & ~bit(card) & unseen) == 0) {
            // Moving on even past a skipped card lets a whole run collapse: from 4, 5, 6 and 7 of
            // one suit only the 4 is tried.
            previous = card;
            continue;
        }
        previous = card;
        out.push_back({card, plainCall(v, card)});
        if (mayKnock(v, card)) out.push_back({card, kBusso});
    }
    return out;
}

SearchResult search(const SeatView& v, int budgetMs, uint64_t seed) {
    SearchResult r;
    r.candidates = candidatesOf(v);
    r.means.assign(r.candidates.size(), 0.0);
    // A forced play needs no sampling, so worlds and means stay 0; with no candidate at all,
    // choice.card stays -1.
    if (r.candidates.size() <= 1) {
        if (!r.candidates.empty()) r.choice = r.candidates.front();
        return r;
    }

    const int cardsLeft = kCarte - count(v.played);
    const long worlds = worldsFor(budgetMs, static_cast<int>(r.candidates.size()), cardsLeft);
    FastRandom rng(seed);
    WorldSampler sampler(v);
    std::vector<long> totals(r.candidates.size(), 0);
    const int pair = v.side[v.me];
    World w;
    for (long i = 0; i < worlds; ++i) {
        // When no lay-out can be drawn the loop stops early, and r.worlds counts just those fully
        // played out.
        if (!sampler.sample(rng, w)) break;
        const Playout start = startingPoint(v, w);
        for (size_t c = 0; c < r.candidates.size(); ++c) {
            Playout d = start;
            // The knock is set before the card is played, so the playout starts with it known.
            if (r.candidates[c].call == kBusso)
                d.bussoSeat = v.me, d.bussoSuit = suitOf(r.candidates[c].card);
            d.play(r.candidates[c].card);
            d.finish();
            totals[c] += d.result(pair);
        }
        r.worlds += 1;
    }
    r.trust = sampler.trust();

    size_t best = 0;
    for (size_t c = 0; c < totals.size(); ++c) {
        // The strict comparison keeps the earlier candidate on a tie, so a card's plain call is
        // preferred to its busso; if no world was sampled, the first candidate wins.
        if (totals[c] > totals[best]) best = c;
        if (r.worlds > 0)
            r.means[c] = static_cast<double>(totals[c]) / static_cast<double>(r.worlds);
    }
    r.choice = r.candidates[best];
    return r;
}

}  // namespace tressette::esperto
