// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/move_order.h"

#include <algorithm>

namespace tressette::solver {

namespace {

// Scores of the kinds of card, best first; within a kind the points and the rank decide.
constexpr int kTableMove = 1 << 20;
constexpr int kSureWinner = 4000;
constexpr int kToPartner = 2000;
constexpr int kLoses = 0;
constexpr int kPointWeight = 16;

void sortByScore(MoveList& out, int* score) {
    for (int i = 1; i < out.size; ++i) {
        const int c = out.card[i], s = score[i];
        int j = i;
        for (; j > 0 && score[j - 1] < s; --j) {
            out.card[j] = out.card[j - 1];
            score[j] = score[j - 1];
        }
        out.card[j] = c;
        score[j] = s;
    }
}

}  // namespace

void orderLeads(const Cards* hands, int leader, Cards moves, int first, MoveList& out) {
    const Cards opponents = hands[nextSeat(leader)] | hands[nextSeat(partnerOf(leader))];
    const Cards partner = hands[partnerOf(leader)];
    int score[kRanks * kSuits];
    out.size = 0;
    for (Cards m = moves; m; m &= m - 1) {
        const int c = lowest(m);
        const Cards suit = suitCards(suitOf(c));
        const Cards theirs = opponents & suit;
        const int top = theirs ? highest(theirs) : -1;
        int s;
        if (c == first) {
            s = kTableMove;
        } else if (c > top) {
            // Wins the trick: the more the opponents must give to it, the better.
            s = kSureWinner + kPointWeight * thirdsIn(theirs) + thirdsOf(c);
        } else if ((partner & suit) && highest(partner & suit) > top) {
            s = kToPartner - kPointWeight * thirdsOf(c) - rankOf(c);
        } else {
            s = kLoses - kPointWeight * thirdsOf(c) - rankOf(c);
        }
        out.card[out.size] = c;
        score[out.size++] = s;
    }
    sortByScore(out, score);
}

void orderFollows(const Cards* hands, int leader, int ply, int winSeat, int winCard, Cards moves,
                  MoveList& out) {
    const int seat = (leader + ply) & 3;
    const Cards led = suitCards(suitOf(winCard));
    // The opponents still to play in this trick, and the strongest card of the suit led they hold.
    Cards threat = 0;
    for (int k = ply + 1; k < kSeats; ++k) {
        const int other = (leader + k) & 3;
        if (pairOf(other) != pairOf(seat)) threat |= hands[other] & led;
    }
    const int threatTop = threat ? highest(threat) : -1;
    const bool partnerHolds = pairOf(winSeat) == pairOf(seat) && winCard > threatTop;
    out.size = 0;
    if ((moves & ~led) == 0) {
        // Following suit, the same order straight from the bits: the sure winners with the most
        // points first, then (the partner holding the trick) the most points, or the cheapest
        // cards that may win, then the cheapest that lose; the weaker card first in each class.
        const Cards above = led & ~((bit(std::max(winCard, threatTop)) << 1) - 1);
        const Cards sure = moves & above;
        auto add = [&](Cards m) {
            for (; m; m &= m - 1) out.card[out.size++] = lowest(m);
        };
        auto richest = [&](Cards m) {
            add(m & kAssoCards);
            add(m & kOneThirdCards);
            add(m & kNoPointsCards);
        };
        auto cheapest = [&](Cards m) {
            add(m & kNoPointsCards);
            add(m & kOneThirdCards);
            add(m & kAssoCards);
        };
        richest(sure);
        const Cards rest = moves & ~sure;
        if (partnerHolds) {
            richest(rest);
        } else {
            const Cards mayWin = rest & ~((bit(winCard) << 1) - 1);
            cheapest(mayWin);
            cheapest(rest & ~mayWin);
        }
        return;
    }
    // Throwing a card of another suit: to a trick the partner holds the most points first,
    // otherwise the cheapest; the lower rank first, then the lower suit. Only the ranks some
    // suit still has are visited.
    const Cards ranksHeld =
        (moves | moves >> kLane | moves >> (2 * kLane) | moves >> (3 * kLane)) & kLaneCards;
    auto addRanks = [&](Cards laneRanks) {
        for (Cards r = ranksHeld & laneRanks; r; r &= r - 1) {
            for (Cards m = moves & (Cards{1} << lowest(r)) * kEveryLane; m; m &= m - 1)
                out.card[out.size++] = lowest(m);
        }
    };
    if (partnerHolds) {
        addRanks(kAssoLane);
        addRanks(kOneThirdLane);
        addRanks(kNoPointsLane);
    } else {
        addRanks(kNoPointsLane);
        addRanks(kOneThirdLane);
        addRanks(kAssoLane);
    }
}

}  // namespace tressette::solver
