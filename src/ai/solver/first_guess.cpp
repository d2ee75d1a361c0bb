// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/first_guess.h"

namespace tressette::solver {

namespace {

// How gladly a card goes to a trick the partner surely takes: the Asso first (a whole point),
// then the figures, then the plain cards; the 2 and the 3 last, because they take tricks later.
constexpr int kGiveKey[kRanks] = {1, 2, 3, 4, 11, 12, 13, 30, -2, -3};
// How cheaply a card goes to a trick that is lost: the plain cards first, weakest first, then
// the figures, then the 2 and the 3, the Asso last.
constexpr int kShedKey[kRanks] = {0, 1, 2, 3, 20, 21, 22, 40, 24, 25};

// The card of `m` whose key is largest (ties: the weaker card).
template <typename Key>
int bestBy(Cards m, Key key) {
    int best = lowest(m);
    for (m &= m - 1; m; m &= m - 1) {
        const int c = lowest(m);
        if (key(c) > key(best)) best = c;
    }
    return best;
}
int mostGiven(Cards m) {
    return bestBy(m, [](int c) { return kGiveKey[rankOf(c)]; });
}
int cheapest(Cards m) {
    return bestBy(m, [](int c) { return -kShedKey[rankOf(c)]; });
}
int richestWinner(Cards m) {
    return bestBy(m, [](int c) { return thirdsOf(c); });
}

struct Table {
    std::array<Cards, kSeats> hands;
    int leader = 0, inTrick = 0, winSeat = 0, winCard = kNoCard, trickThirds = 0;
    int thirdsA = 0;
    bool lastOurs = false;

    int turn() const { return (leader + inTrick) & 3; }

    void play(int card) {
        const int seat = turn();
        if (inTrick == 0 || (suitOf(card) == suitOf(winCard) && card > winCard)) {
            winSeat = seat;
            winCard = card;
        }
        hands[seat] &= ~bit(card);
        trickThirds += thirdsOf(card);
        if (++inTrick < kSeats) return;
        lastOurs = pairOf(winSeat) == 0;
        if (lastOurs) thirdsA += trickThirds;
        leader = winSeat;
        inTrick = 0;
        trickThirds = 0;
    }

    int lead() const {
        const int seat = turn(), partner = partnerOf(seat);
        const Cards h = hands[seat];
        const Cards opponents = hands[nextSeat(seat)] | hands[nextSeat(partner)];
        int cash = kNoCard, cashScore = -1, feed = kNoCard, feedScore = -1, run = kNoCard;
        for (int suit = 0; suit < kSuits; ++suit) {
            const Cards mine = h & suitCards(suit);
            if (!mine) continue;
            const Cards theirs = opponents & suitCards(suit);
            if (!theirs) {
                if (run == kNoCard) run = cheapest(mine);
                continue;
            }
            const int top = highest(theirs);
            const int score = 4 * count(theirs) + thirdsIn(theirs);
            const Cards mate = hands[partner] & suitCards(suit);
            if (highest(mine) > top) {
                if (score > cashScore)
                    cash = richestWinner(mine & strongerThan(top)), cashScore = score;
            } else if (mate && highest(mate) > top && score > feedScore) {
                feed = cheapest(mine), feedScore = score;
            }
        }
        if (cash != kNoCard) return cash;
        if (feed != kNoCard) return feed;
        if (run != kNoCard) return run;
        return cheapest(h);
    }

    int follow() const {
        const int seat = turn();
        const Cards led = suitCards(suitOf(winCard));
        Cards can = hands[seat] & led;
        const bool follows = can != 0;
        if (!follows) can = hands[seat];
        // Only the opponents still to play can take the trick from the card now winning.
        Cards threat = 0;
        for (int k = inTrick + 1; k < kSeats; ++k) {
            const int other = (leader + k) & 3;
            if (pairOf(other) != pairOf(seat)) threat |= hands[other] & led;
        }
        if (winSeat == partnerOf(seat) && (threat & strongerThan(winCard)) == 0)
            return mostGiven(can);
        if (follows) {
            Cards winners = can & strongerThan(winCard);
            if (threat) winners &= strongerThan(highest(threat));
            if (winners) return richestWinner(winners);
        }
        return cheapest(can);
    }
};

}  // namespace

int greedyResult(const Deal& deal) {
    Table t;
    t.hands = deal.hands;
    t.leader = deal.leader;
    t.thirdsA = deal.thirds[0];
    // The cards already on the table are played again, from hands that hold them for the moment.
    for (int k = 0; k < deal.inTrick; ++k) {
        t.hands[t.turn()] |= bit(deal.trick[k]);
        t.play(deal.trick[k]);
    }
    while (t.hands[0] | t.hands[1] | t.hands[2] | t.hands[3] || t.inTrick > 0)
        t.play(t.inTrick == 0 ? t.lead() : t.follow());
    return dealValue(t.thirdsA, t.lastOurs);
}

}  // namespace tressette::solver
