// SPDX-License-Identifier: GPL-3.0-or-later
// The searches' greedy playout keeps the game's rules: it closes each trick with the winner and
// the points the rules give, its policy plays only legal cards, and a whole deal adds up.
#include <gtest/gtest.h>

#include <random>

#include "ai/greedy_playout.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {
namespace {

using namespace ai;

// The forty cards, in the model's indexes.
std::array<int, kCarte> mazzo() {
    std::array<int, kCarte> m;
    for (int i = 0; i < kCarte; ++i) m[i] = indexOfCode(static_cast<uint8_t>(i + 1));
    return m;
}

// Random tricks, each card dealt to its seat: the playout closes the trick with the winner and
// the points the rules give.
TEST(GiocoVeloce, PreseComeLeRegole) {
    std::mt19937 caso(20261213);
    std::array<int, kCarte> carte = mazzo();
    for (int prova = 0; prova < 20000; ++prova) {
        std::shuffle(carte.begin(), carte.end(), caso);
        const int primo = static_cast<int>(caso() % kSeats);
        Playout p;
        p.leader = primo;
        p.tricksDone = kTricks - 2;  // not the last trick: no extra point
        std::array<uint8_t, 5> tavolo{};
        int terzi = 0;
        for (int k = 0; k < kSeats; ++k) {
            const int posto = (primo + k) % kSeats;
            p.hand[posto] = bit(carte[k]);
            tavolo[posto + 1] = codeOfIndex(carte[k]);
            terzi += terziCarta(tavolo[posto + 1]);
        }
        for (int k = 0; k < kSeats; ++k) p.play(lowest(p.hand[p.turn()]));
        const int vincitore = vincitoreDellaPresa(tavolo, primo + 1) - 1;
        ASSERT_EQ(p.leader, vincitore) << "prova " << prova;
        ASSERT_EQ(p.thirds[pairOf(vincitore)], terzi);
        ASSERT_EQ(p.thirds[1 - pairOf(vincitore)], 0);
    }
}

// Whole random deals played by the policy, with and without a busso on the table: every card
// is a legal one, every card is played once, and the two pairs' results make the deal's value.
TEST(GiocoVeloce, LaPoliticaGiocaCarteLeciteELaSmazzataTorna) {
    std::mt19937 caso(99);
    std::array<int, kCarte> carte = mazzo();
    for (int prova = 0; prova < 2000; ++prova) {
        std::shuffle(carte.begin(), carte.end(), caso);
        Playout p;
        for (int i = 0; i < kCarte; ++i) p.hand[i / kTricks] |= bit(carte[i]);
        p.leader = static_cast<int>(caso() % kSeats);
        if (prova % 2) p.bussoSeat = p.leader, p.bussoSuit = suitOf(highest(p.hand[p.leader]));
        Cards giocate = 0;
        while (!p.over()) {
            const Cards lecite = p.legal();
            const int c = p.policy();
            ASSERT_NE(lecite & bit(c), 0u) << "prova " << prova;
            ASSERT_EQ(giocate & bit(c), 0u);
            giocate |= bit(c);
            p.play(c);
        }
        EXPECT_EQ(giocate, kEveryCard);
        EXPECT_EQ(p.thirds[0] + p.thirds[1], kDealThirds);
        EXPECT_EQ(p.result(0) + p.result(1), kDealValue);
    }
}

}  // namespace
}  // namespace tressette
