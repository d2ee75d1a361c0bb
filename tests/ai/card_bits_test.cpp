// SPDX-License-Identifier: GPL-3.0-or-later
// The searches' one card model held to the game's own rules: the codes, suits, card points and
// strength order of every card; the trick winner against DETERMINO_TURNO; a seat's legal cards
// against carteGiocabili; the seats, pairs, partners and turn order against the classic rule
// book; and the results' split into whole points and thirds.
#include <gtest/gtest.h>

#include <random>

#include "ai/card_bits.h"
#include "ai/card_choice.h"
#include "ai/deal_value.h"
#include "ai/esperto/conventions.h"
#include "ai/esperto/seat_view.h"
#include "ai/hand_queries.h"
#include "deal_driver.h"
#include "rules/move.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

using namespace ai;

constexpr int kPreseCasuali = 200000;
constexpr int kManiCasuali = 20000;
constexpr int kSmazzateGiocate = 30;

TEST(CarteVeloci, OgniCartaHaICodiciISemiEIPuntiDelGioco) {
    Cards tutte = 0;
    for (int c = 1; c <= kCarte; ++c) {
        const uint8_t carta = static_cast<uint8_t>(c);
        const int i = indexOfCode(carta);
        SCOPED_TRACE(c);
        EXPECT_EQ(codeOfIndex(i), carta);
        EXPECT_EQ(suitOf(i), Seme(carta) - 1);
        EXPECT_NE(suitCards(Seme(carta) - 1) & bit(i), 0u);
        EXPECT_EQ(thirdsOf(i), terziCarta(carta));
        EXPECT_EQ(thirdsIn(bit(i)), terziCarta(carta));
        const bool onore = ValCarta(carta) <= kValTre;  // Asso, 2 and 3
        EXPECT_EQ(isHonour(i), onore);
        EXPECT_EQ((honoursOf(Seme(carta) - 1) & bit(i)) != 0, onore);
        EXPECT_EQ(tutte & bit(i), 0u);
        tutte |= bit(i);
        // Within a suit a larger index is a stronger card, as the game's strength says.
        for (int d = 1; d <= kCarte; ++d) {
            const uint8_t altra = static_cast<uint8_t>(d);
            if (Seme(altra) != Seme(carta)) continue;
            EXPECT_EQ(i > indexOfCode(altra), piuForte(carta, altra)) << d;
            EXPECT_EQ((strongerThan(indexOfCode(altra)) & bit(i)) != 0, piuForte(carta, altra));
        }
    }
    EXPECT_EQ(tutte, kEveryCard);
    EXPECT_EQ(thirdsIn(kEveryCard), kDealThirds);
    InsiemeCarte insieme;
    for (int c = 1; c <= kCarte; c += 3) insieme.aggiungi(static_cast<uint8_t>(c));
    Cards attese = 0;
    for (int c = 1; c <= kCarte; c += 3) attese |= bit(indexOfCode(static_cast<uint8_t>(c)));
    EXPECT_EQ(cardsOf(insieme), attese);
}

TEST(CarteVeloci, LaPresaVaACuiLaDaDETERMINO_TURNO) {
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

// The legal cards of the seat in `s.Turno`, by the model, from its hand and the suit led.
Cards carteLecite(const Stato& s) {
    Cards mano = 0;
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t c = s.Mani[s.Turno][n];
        if (c >= 1 && c <= kCarte) mano |= bit(indexOfCode(c));
    }
    const bool segue = s.Turno != s.Primo_Di_Mano;
    return legalCards(mano, segue ? Seme(s.Tavolo[s.Primo_Di_Mano]) - 1 : -1);
}

// Random hands, with some of their cards played, against a random card led (or none).
TEST(CarteVeloci, LeCarteLeciteSonoQuelleDelleRegole) {
    std::mt19937 rng(77);
    for (int n = 0; n < kManiCasuali; ++n) {
        Stato s;
        std::array<uint8_t, kCarte> mazzo;
        for (int c = 0; c < kCarte; ++c) mazzo[c] = static_cast<uint8_t>(c + 1);
        std::shuffle(mazzo.begin(), mazzo.end(), rng);
        s.Turno = static_cast<uint8_t>(1 + rng() % kPosti);
        s.Primo_Di_Mano = static_cast<uint8_t>(1 + rng() % kPosti);
        const int tenute = static_cast<int>(rng() % (kCartePerMano + 1));
        // The slots past those held: played cards, or (every other hand) empty.
        for (int k = 0; k < kCartePerMano; ++k) {
            const int vuota = n % 2 == 0 ? 0 : mazzo[k] + kGiocata;
            s.Mani[s.Turno][k + 1] = static_cast<uint8_t>(k < tenute ? mazzo[k] : vuota);
        }
        s.Tavolo[s.Primo_Di_Mano] = mazzo[kCartePerMano];
        SCOPED_TRACE(n);
        ASSERT_EQ(carteLecite(s), cardsOf(carteGiocabili(s, s.Turno)));
    }
}

// Every position of whole deals, as the Esperto's view sees it and as the rules have it.
TEST(CarteVeloci, LeCarteLeciteDellaVistaSonoQuelleDelleRegole) {
    Casuale caso(semiInSequenza(5));
    SmazzataSenzaFinestra d(caso);
    int posizioni = 0;
    for (int k = 0; k < kSmazzateGiocate; ++k) {
        d.mescolaEDistribuisci(k % kPosti + 1);
        while (!d.finita()) {
            d.inizioTurno();
            const esperto::SeatView v = esperto::buildSeatView(d.s);
            ASSERT_TRUE(v.consistent);
            const Cards regole = cardsOf(carteGiocabili(d.s, d.s.Turno));
            ASSERT_EQ(esperto::legalCards(v), regole) << "deal " << k << " card " << posizioni;
            ASSERT_EQ(carteLecite(d.s), regole);
            ASSERT_EQ(d.registra(scelgo_carta_da_giocare(d.s, caso)), Rifiuto::Nessuno);
            ++posizioni;
        }
    }
    EXPECT_EQ(posizioni, kSmazzateGiocate * kCarte);
}

// The model's seats are those of the classic rule book: a seat's pair is its side, its partner
// and the next seat are the rule book's.
TEST(CarteVeloci, IPostiSonoQuelliDelRegolamentoClassico) {
    for (uint8_t meta : {21, 31}) {
        for (uint8_t chiamate : {kChiamateDiNessuno, kChiamateDiTutti, kChiamateDiChiApre}) {
            const Regolamento r = regoleClassiche(meta, chiamate);
            EXPECT_TRUE(classicTable(r));
            for (int seat = 0; seat < kSeats; ++seat) {
                SCOPED_TRACE(seat);
                EXPECT_EQ(latoDi(r, seat + 1), pairOf(seat) + 1);
                EXPECT_EQ(compagnoDi(r, seat + 1), partnerOf(seat) + 1);
                EXPECT_EQ(prossimo(r, seat + 1), nextSeat(seat) + 1);
            }
        }
    }
    EXPECT_TRUE(classicTable(Regolamento{}));
}

struct TavoloDiverso {
    const char* nome;
    std::array<uint8_t, kPosti + 1> lato;
    uint8_t carteDate;
    uint8_t monte;
};

class AltroTavolo : public ::testing::TestWithParam<TavoloDiverso> {};

// A table the model does not encode is told apart, so that the searches decline it.
TEST_P(AltroTavolo, NonEQuelloDelleRicerche) {
    Regolamento r;
    r.lato = GetParam().lato;
    r.carteDate = GetParam().carteDate;
    r.monte = GetParam().monte;
    EXPECT_FALSE(classicTable(r));
}

INSTANTIATE_TEST_SUITE_P(Tavoli, AltroTavolo,
                         ::testing::Values(TavoloDiverso{"OgnunoPerSe", {0, 1, 2, 3, 4}, 10, 0},
                                           TavoloDiverso{"InDue", {0, 1, 2, 0, 0}, 20, 0},
                                           TavoloDiverso{
                                               "InDueConIlMonte", {0, 1, 2, 0, 0}, 10, 20},
                                           TavoloDiverso{"CoppieScambiate", {0, 2, 1, 2, 1}, 10, 0},
                                           TavoloDiverso{"CoppieVicine", {0, 1, 1, 2, 2}, 10, 0},
                                           TavoloDiverso{"TreCarteInMeno", {0, 1, 2, 1, 2}, 7, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A result splits back into whole points and thirds, and the two pairs' results of a whole deal
// add up to the deal's value.
TEST(CarteVeloci, IlRisultatoSiScomponeInPuntiETerzi) {
    for (int terzi = 0; terzi <= kDealThirds; ++terzi) {
        for (bool ultima : {false, true}) {
            const int v = dealValue(terzi, ultima);
            EXPECT_EQ(wholePoints(v), puntiInteri(terzi) + (ultima ? 1 : 0));
            EXPECT_EQ(thirdsOfValue(v), terzi);
            EXPECT_EQ(v + dealValue(kDealThirds - terzi, !ultima), kDealValue);
            EXPECT_LE(smallestWithPoints(wholePoints(v)), v);
            EXPECT_GE(largestWithPoints(wholePoints(v)), v);
        }
    }
}

}  // namespace
}  // namespace tressette
