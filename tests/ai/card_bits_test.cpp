// SPDX-License-Identifier: GPL-3.0-or-later
// The search's fast card sets follow the game's own rules: the same card points, the same order
// of strength, the same trick winner.
#include <gtest/gtest.h>

#include <random>

#include "ai/esperto/card_bits.h"
#include "ai/esperto/playout.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette::esperto {
namespace {

TEST(CarteVeloci, PuntiEForzaComeLeRegole) {
    for (int codice = 1; codice <= kCarte; ++codice) {
        const auto c = static_cast<uint8_t>(codice);
        const int i = indexOfCode(c);
        ASSERT_EQ(codeOfIndex(i), c);
        EXPECT_EQ(thirdsOf(i), terziCarta(c)) << "carta " << codice;
        for (int altro = 1; altro <= kCarte; ++altro) {
            const auto a = static_cast<uint8_t>(altro);
            if (Seme(a) != Seme(c)) continue;
            EXPECT_EQ(indexOfCode(a) > i, piuForte(a, c)) << codice << " " << altro;
            EXPECT_EQ((strongerThan(i) & bit(indexOfCode(a))) != 0, piuForte(a, c));
        }
    }
}

// Random tricks, each card dealt to its seat: the fast playout closes the trick with the winner
// and the points the rules give.
TEST(CarteVeloci, PreseComeLeRegole) {
    std::mt19937 caso(20261213);
    std::array<int, kCarte> mazzo;
    for (int i = 0; i < kCarte; ++i) mazzo[i] = i;
    for (int prova = 0; prova < 20000; ++prova) {
        std::shuffle(mazzo.begin(), mazzo.end(), caso);
        const int primo = static_cast<int>(caso() % kSeats);
        Playout p;
        p.leader = primo;
        p.tricksDone = kTricks - 2;  // not the last trick: no extra point
        std::array<uint8_t, 5> tavolo{};
        int terzi = 0;
        for (int k = 0; k < kSeats; ++k) {
            const int posto = (primo + k) % kSeats;
            p.hand[posto] = bit(mazzo[k]);
            tavolo[posto + 1] = codeOfIndex(mazzo[k]);
            terzi += terziCarta(tavolo[posto + 1]);
        }
        for (int k = 0; k < kSeats; ++k) p.play(lowest(p.hand[p.turn()]));
        const int vincitore = vincitoreDellaPresa(tavolo, primo + 1) - 1;
        ASSERT_EQ(p.leader, vincitore) << "prova " << prova;
        ASSERT_EQ(p.thirds[pairOf(vincitore)], terzi);
        ASSERT_EQ(p.thirds[1 - pairOf(vincitore)], 0);
    }
}

}  // namespace
}  // namespace tressette::esperto
