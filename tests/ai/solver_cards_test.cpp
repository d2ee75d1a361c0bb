// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's own trick winner and card points, held to the game's: DETERMINO_TURNO and
// terziCarta over every card and many random tricks; and its groups of equivalent cards, held to
// their definition.
#include <gtest/gtest.h>

#include <random>

#include "ai/solver/move_order.h"
#include "ai/solver/solver_cards.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {
namespace {

using namespace solver;

constexpr int kPreseCasuali = 200000;
constexpr int kInsiemiCasuali = 100000;

TEST(CarteRisolutore, OgniCartaHaICodiciEIPuntiDelGioco) {
    Cards tutte = 0;
    for (int c = 1; c <= kCarte; ++c) {
        const uint8_t carta = static_cast<uint8_t>(c);
        const int i = indexOfCode(carta);
        SCOPED_TRACE(c);
        EXPECT_EQ(codeOfIndex(i), carta);
        EXPECT_EQ(suitOf(i), Seme(carta) - 1);
        EXPECT_EQ(thirdsOf(i), terziCarta(carta));
        EXPECT_EQ(thirdsIn(bit(i)), terziCarta(carta));
        EXPECT_EQ(tutte & bit(i), 0u);
        tutte |= bit(i);
        // Within a suit a larger index is a stronger card, as the game's strength says.
        for (int d = 1; d <= kCarte; ++d) {
            const uint8_t altra = static_cast<uint8_t>(d);
            if (Seme(altra) == Seme(carta)) {
                EXPECT_EQ(i > indexOfCode(altra), piuForte(carta, altra)) << d;
            }
        }
    }
    EXPECT_EQ(tutte, kEveryCard);
    EXPECT_EQ(thirdsIn(kEveryCard), kDealThirds);
}

TEST(CarteRisolutore, LaPresaVaACuiLaDaDETERMINO_TURNO) {
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> carta(1, kCarte), posto(1, kPosti);
    for (int n = 0; n < kPreseCasuali; ++n) {
        Stato s;
        s.Primo_Di_Mano = static_cast<uint8_t>(posto(rng));
        // Four different cards; half the tricks draw from two suits only, so that following
        // and beating the led card are common.
        const bool dueSemi = n % 2 == 0;
        int inOrdine[kSeats];
        Terzi terzi = 0;
        for (int k = 0; k < kSeats; ++k) {
            const int p = (s.Primo_Di_Mano - 1 + k) % kPosti + 1;
            uint8_t c;
            bool doppia;
            do {
                c = static_cast<uint8_t>(carta(rng));
                if (dueSemi) c = static_cast<uint8_t>((c - 1) % 20 + 1);
                doppia = false;
                for (int q = 1; q <= kPosti; ++q) doppia = doppia || s.Tavolo[q] == c;
            } while (doppia);
            s.Tavolo[p] = c;
            inOrdine[k] = indexOfCode(c);
            terzi += terziCarta(c);
        }
        const int vincitore = trickWinner(s.Primo_Di_Mano - 1, inOrdine);
        Cards presa = 0;
        for (int c : inOrdine) presa |= bit(c);
        DETERMINO_TURNO(s);
        ASSERT_EQ(vincitore + 1, s.Turno) << "trick " << n;
        ASSERT_EQ(thirdsIn(presa), terzi);
    }
}

// A result splits back into whole points and thirds, and the two pairs' results of a whole deal
// add up to the deal's value.
TEST(CarteRisolutore, IlRisultatoSiScomponeInPuntiETerzi) {
    for (int terzi = 0; terzi <= kDealThirds; ++terzi) {
        for (bool ultima : {false, true}) {
            const int v = dealValue(terzi, ultima);
            EXPECT_EQ(wholePoints(v), puntiInteri(terzi) + (ultima ? 1 : 0));
            EXPECT_EQ(thirdsOfValue(v), terzi);
            EXPECT_EQ(v + dealValue(kDealThirds - terzi, !ultima), kDealValue);
        }
    }
}

// Of the cards of a hand, one stands for each group that plays alike: a card is left out when the
// next weaker card still in play, in its suit, is also the hand's and has the same points.
TEST(CarteRisolutore, UnaCartaPerOgniGruppoDiCarteEquivalenti) {
    auto perDefinizione = [](Cards mano, Cards inGioco) {
        Cards out = 0;
        for (int c = 0; c < kSuits * kLane; ++c) {
            if (!(mano & bit(c))) continue;
            int p = c - 1;
            while (p >= 0 && suitOf(p) == suitOf(c) && !(inGioco & bit(p))) --p;
            const bool gemella =
                p >= 0 && suitOf(p) == suitOf(c) && (mano & bit(p)) && thirdsOf(p) == thirdsOf(c);
            if (!gemella) out |= bit(c);
        }
        return out;
    };
    // The 4 and the 6 of a suit with its 5 played run together; with the 5 in another hand,
    // or the 7 against the Fante (no points, one third), they do not; nor the Re and the 2
    // around the Asso still in play, nor with it gone.
    const Cards quattro = bit(cardOf(0, 0)), cinque = bit(cardOf(0, 1)), sei = bit(cardOf(0, 2)),
                sette = bit(cardOf(0, 3)), fante = bit(cardOf(0, 4)), re = bit(cardOf(0, 6)),
                asso = bit(cardOf(0, kAssoRank)), due = bit(cardOf(0, 8));
    EXPECT_EQ(representatives(quattro | sei, quattro | sei), quattro);
    EXPECT_EQ(representatives(quattro | sei, quattro | cinque | sei), quattro | sei);
    EXPECT_EQ(representatives(sette | fante, sette | fante), sette | fante);
    EXPECT_EQ(representatives(re | due, re | asso | due), re | due);
    EXPECT_EQ(representatives(re | due, re | due), re);
    std::mt19937_64 rng(99);
    for (int n = 0; n < kInsiemiCasuali; ++n) {
        const Cards inGioco = rng() & kEveryCard;
        const Cards mano = inGioco & rng() & (n % 2 ? rng() : kEveryCard);
        ASSERT_EQ(representatives(mano, inGioco), perDefinizione(mano, inGioco)) << n;
    }
}

}  // namespace
}  // namespace tressette
