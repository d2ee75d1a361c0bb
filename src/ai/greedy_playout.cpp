// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/greedy_playout.h"

namespace tressette::ai {

namespace {

// How gladly a card goes to a trick the partner surely takes: the Asso first (a whole point),
// then the figures, then the plain cards; the 2 and the 3 last, because they take tricks later.
constexpr int kGiveKey[kRanks] = {1, 2, 3, 4, 11, 12, 13, 30, -2, -3};
// How cheaply a card goes to a trick that is lost: the plain cards first, weakest first, then
// the figures, then the 2 and the 3, the Asso last.
constexpr int kShedKey[kRanks] = {0, 1, 2, 3, 20, 21, 22, 40, 24, 25};

// The card of `m` whose key is largest (ties: the lower index).
template <typename Key>
int bestBy(Cards m, Key key) {
    int best = lowest(m), bestKey = key(best);
    for (m &= m - 1; m; m &= m - 1) {
        const int c = lowest(m), k = key(c);
        if (k > bestKey) best = c, bestKey = k;
    }
    return best;
}

// The card of `m` that gives the most.
int mostGiven(Cards m) {
    return bestBy(m, [](int c) { return kGiveKey[rankOf(c)]; });
}
// The card of `m` that costs the least.
int cheapest(Cards m) {
    return bestBy(m, [](int c) { return -kShedKey[rankOf(c)]; });
}
// Among cards that surely win: the most points, then the weakest.
int bestWinner(Cards m) {
    return bestBy(m, [](int c) { return thirdsOf(c); });
}

}  // namespace

void Playout::play(int card) {
    const int seat = turn();
    if (inTrick == 0) {
        winSeat = seat;
        winCard = card;
        owed[seat] = -1;
    } else {
        const int suit = ledSuit();
        // Answering the partner's busso in its suit with two or more cards: the suit is owed back.
        if (bussoSeat == partnerOf(seat) && bussoSuit == suit && suitOf(card) == suit &&
            count(hand[seat] & suitCards(suit)) >= 2) {
            owed[seat] = suit;
        }
        if (suitOf(card) == suit && card > winCard) {
            winSeat = seat;
            winCard = card;
        }
    }
    hand[seat] &= ~bit(card);
    trickThirds += thirdsOf(card);
    if (++inTrick < kSeats) return;

    thirds[pairOf(winSeat)] += trickThirds;
    tricksDone += 1;
    if (tricksDone == kTricks) lastWinner = winSeat;
    leader = winSeat;
    inTrick = 0;
    trickThirds = 0;
    bussoSeat = bussoSuit = -1;
}

int Playout::policy() const {
    const int seat = turn();
    const Cards can = legal();
    if ((can & (can - 1)) == 0) return lowest(can);
    const int partner = partnerOf(seat);

    if (inTrick == 0) {
        Cards h = can;
        if (owed[seat] >= 0 && (h & suitCards(owed[seat]))) h &= suitCards(owed[seat]);
        const Cards opp = hand[nextSeat(seat)] | hand[nextSeat(partner)];
        const Cards mate = hand[partner];
        int cash = kNoCard, cashScore = -1, feed = kNoCard, feedScore = -1, run = kNoCard;
        for (int suit = 0; suit < kSuits; ++suit) {
            const Cards mine = h & suitCards(suit);
            if (!mine) continue;
            const Cards theirs = opp & suitCards(suit);
            if (!theirs) {
                if (run == kNoCard) run = cheapest(mine);
                continue;
            }
            const int top = highest(theirs);
            const int score = 4 * count(theirs) + thirdsIn(theirs);
            if (highest(mine) > top) {
                if (score > cashScore)
                    cash = bestWinner(mine & strongerThan(top)), cashScore = score;
            } else if ((mate & suitCards(suit)) && highest(mate & suitCards(suit)) > top) {
                if (score > feedScore) feed = cheapest(mine), feedScore = score;
            }
        }
        if (cash != kNoCard) return cash;
        if (feed != kNoCard) return feed;
        if (run != kNoCard) return run;
        return cheapest(h);
    }

    const int suit = ledSuit();
    const bool follows = (can & suitCards(suit)) != 0;
    // The led suit's cards of the opponents still to play: only they can take the trick from
    // the card now winning.
    Cards threat = 0;
    for (int k = inTrick + 1; k < kSeats; ++k) {
        const int other = (leader + k) & 3;
        if (pairOf(other) != pairOf(seat)) threat |= hand[other] & suitCards(suit);
    }
    const bool mateHolds = winSeat == partner && (threat & strongerThan(winCard)) == 0;

    if (follows && bussoSeat == partner && bussoSuit == suit) {
        const int top = highest(can);
        if (top > winCard) return top;  // the busso answered: the highest card takes the trick
    }
    if (mateHolds) return mostGiven(can);
    if (follows) {
        Cards winners = can & strongerThan(winCard);
        if (threat) winners &= strongerThan(highest(threat));
        if (winners) return bestWinner(winners);
    }
    return cheapest(can);
}

void Playout::finish() {
    while (!over()) play(policy());
}

}  // namespace tressette::ai
