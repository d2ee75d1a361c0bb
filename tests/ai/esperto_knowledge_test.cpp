// SPDX-License-Identifier: GPL-3.0-or-later
// What an Esperto seat knows, checked against the real hands: every fact it infers from the
// public record is true, and every lay-out of the hidden cards it samples is consistent with
// those facts.
#include <gtest/gtest.h>

#include "ai/esperto/seat_view.h"
#include "ai/esperto/world_sampler.h"
#include "esperto_fixture.h"

namespace tressette {
namespace {

using namespace esperto;

constexpr int kSmazzate = 16;
constexpr int kMondiPerPosizione = 12;

// A seat's hand in the record: the cards it holds now, and the cards it was dealt.
Cards tenute(const Stato& s, int seat) {
    Cards m = 0;
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t v = s.Mani[seat + 1][n];
        if (v >= 1 && v <= kCarte) m |= bit(indexOfCode(v));
    }
    return m;
}
Cards distribuite(const Stato& s, int seat) {
    Cards m = 0;
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t v = s.Mani[seat + 1][n];
        if (v != 0) m |= bit(indexOfCode(v > kGiocata ? static_cast<uint8_t>(v - kGiocata) : v));
    }
    return m;
}
Cards semi(uint8_t insieme) {
    Cards m = 0;
    for (int seme = 0; seme < kSemi; ++seme)
        if (insieme & (1u << seme)) m |= suitCards(seme);
    return m;
}

// The rule-based player is honest in its calls, so over its deals every inference must hold
// of the real hands, the calls' included, and the sampler never needs to drop a call.
TEST(ConoscenzaEsperto, OgniDeduzioneEVeraEOgniMondoLaRispetta) {
    const auto posizioni = prova::posizioniDiSmazzate(kSmazzate, 777);
    FastRandom rng(99);
    int dichiarazioniLette = 0, chiamateLette = 0, vuotiVisti = 0;
    for (const Stato& s : posizioni) {
        const SeatView v = buildSeatView(s);
        SCOPED_TRACE(::testing::Message()
                     << "card " << int(s.Carte_Giocate) << " seat " << int(s.Turno));
        ASSERT_TRUE(v.consistent);
        ASSERT_EQ(v.hand, tenute(s, v.me));
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seat == v.me) continue;
            const Cards ora = tenute(s, seat);
            EXPECT_EQ(v.held[seat], count(ora));
            EXPECT_EQ(ora & semi(v.voids[seat] | v.callVoids[seat]), 0u);
            EXPECT_EQ(v.mustHold[seat] & ~ora, 0u);
            EXPECT_EQ(v.cannotHold[seat] & distribuite(s, seat), 0u);
            vuotiVisti += v.voids[seat] != 0;
            dichiarazioniLette += v.mustHold[seat] != 0;
        }
        for (const AtLeast& a : v.atLeast) EXPECT_GE(count(tenute(s, a.seat) & a.cards), a.count);
        for (const AtMost& l : v.atMost)
            EXPECT_LE(count(distribuite(s, l.seat) & l.cards), l.count);
        chiamateLette += static_cast<int>(v.atLeast.size());

        for (const CallSampling modo : {CallSampling::kDealtFirst, CallSampling::kByRejection}) {
            WorldSampler campionatore(v, modo);
            World w;
            for (int k = 0; k < kMondiPerPosizione; ++k) {
                ASSERT_TRUE(campionatore.sample(rng, w));
                Cards tutte = 0;
                for (int seat = 0; seat < kSeats; ++seat) {
                    EXPECT_EQ(tutte & w.hand[seat], 0u);
                    tutte |= w.hand[seat];
                    EXPECT_EQ(count(w.hand[seat]), seat == v.me ? count(v.hand) : v.held[seat]);
                    if (seat == v.me) continue;
                    EXPECT_EQ(w.hand[seat] & semi(v.voids[seat] | v.callVoids[seat]), 0u);
                    EXPECT_EQ(v.mustHold[seat] & ~w.hand[seat], 0u);
                    EXPECT_EQ(v.cannotHold[seat] & w.hand[seat], 0u);
                }
                EXPECT_EQ(w.hand[v.me], v.hand);
                EXPECT_EQ(tutte, v.hand | v.unknown());
                for (const AtLeast& a : v.atLeast)
                    EXPECT_GE(count(w.hand[a.seat] & a.cards), a.count);
                for (const AtMost& l : v.atMost)
                    EXPECT_LE(count((w.hand[l.seat] | v.playedBy[l.seat]) & l.cards), l.count);
            }
            EXPECT_EQ(campionatore.trust(), 0);
        }
    }
    // The deals reach what is being checked.
    EXPECT_GT(vuotiVisti, 0);
    EXPECT_GT(dichiarazioniLette, 0);
    EXPECT_GT(chiamateLette, 0);
}

// Calls can be false (a person may call anything). A call the rules contradict is dropped on
// its own; calls that cannot all hold together are dropped as a whole; either way every world
// keeps the facts of the rules.
TEST(ConoscenzaEsperto, ChiamateFalseNonGuastanoIMondi) {
    const auto posizioni = prova::posizioniDiSmazzate(1, 31);
    const Stato& s = posizioni[13];  // fourth trick, second card
    const SeatView vera = buildSeatView(s);
    ASSERT_TRUE(vera.consistent);
    const int a = nextSeat(vera.me), b = partnerOf(a);
    const int carta = lowest(vera.unknown());
    const int seme = suitOf(carta);

    struct Caso {
        const char* nome;
        std::vector<AtLeast> bugie;
        uint8_t vuotoDiA;  // suits seat a is known void in, on top of the record's
        int fiducia;
    };
    const Caso casi[] = {
        {"striscio smentito da un vuoto",
         {{a, suitCards(seme), 1}},
         static_cast<uint8_t>(1u << seme),
         0},
        {"due chiamate per una sola carta", {{a, bit(carta), 1}, {b, bit(carta), 1}}, 0, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SeatView v = vera;
        v.atLeast.insert(v.atLeast.end(), c.bugie.begin(), c.bugie.end());
        v.voids[a] |= c.vuotoDiA;
        WorldSampler campionatore(v);
        FastRandom rng(3);
        World w;
        for (int k = 0; k < kMondiPerPosizione; ++k) {
            ASSERT_TRUE(campionatore.sample(rng, w));
            for (int seat = 0; seat < kSeats; ++seat) {
                if (seat == v.me) continue;
                EXPECT_EQ(count(w.hand[seat]), v.held[seat]);
                EXPECT_EQ(w.hand[seat] & semi(v.voids[seat]), 0u);
            }
        }
        EXPECT_EQ(campionatore.trust(), c.fiducia);
    }
}

// A seat holding a whole suit sees the other thirty cards dealt ten to each seat; seat 1 has
// called, and so holds at least `atLeast` of the next suit. Kept only when they meet the call,
// the lay-outs give seat 1 as many of that suit as they would among all deals that meet it;
// dealt first, the call's cards would add to the share chance gives anyway (on average 4.8
// cards for a call of three, against 3.9).
TEST(ConoscenzaEsperto, IMondiRispettanoLeChiamateNelleGiusteProporzioni) {
    constexpr int kSeme = 1, kMondi = 20000;
    SeatView v;
    v.me = 0;
    v.hand = suitCards(0);
    v.held = {kCartePerMano, kCartePerMano, kCartePerMano, kCartePerMano};
    // The share of deals in which seat 1 holds k of the suit's ten cards: 10 of 30 drawn.
    auto combinazioni = [](int n, int k) {
        double c = 1;
        for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
        return c;
    };
    struct Caso {
        int atLeast;
        bool perCaso;  // met often enough by chance to be kept in its true proportions
    };
    for (const Caso c : {Caso{3, true}, Caso{9, false}}) {
        SCOPED_TRACE(c.atLeast);
        SeatView conChiamata = v;
        conChiamata.atLeast.push_back({1, suitCards(kSeme), c.atLeast});
        WorldSampler campionatore(conChiamata, CallSampling::kByRejection);
        FastRandom rng(5);
        World w;
        double somma = 0;
        for (int k = 0; k < kMondi; ++k) {
            ASSERT_TRUE(campionatore.sample(rng, w));
            const int tenute = count(w.hand[1] & suitCards(kSeme));
            ASSERT_GE(tenute, c.atLeast);
            somma += tenute;
        }
        EXPECT_EQ(campionatore.trust(), 0);
        if (!c.perCaso) continue;
        double peso = 0, attese = 0;
        for (int k = c.atLeast; k <= kCartePerMano; ++k) {
            const double p = combinazioni(kRanks, k) * combinazioni(2 * kRanks, kCartePerMano - k);
            peso += p;
            attese += p * k;
        }
        EXPECT_NEAR(somma / kMondi, attese / peso, 0.03);
    }
}

}  // namespace
}  // namespace tressette
