// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver against a plain minimax over every legal card, on endings of one to three
// tricks taken from random deals (at the start of a trick and inside one), and on endings made
// by hand whose values are worked out in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/solver/first_guess.h"
#include "ai/solver/quick_bounds.h"
#include "ai/solver/solver.h"
#include "rules/trick_points.h"

namespace tressette {
namespace {

constexpr int kFinaliCasuali = 6000;
constexpr int kCarteUltimeTrePrese = 12;

// An ending in the game's card codes, seats 0..3, pair A seats 0 and 2.
struct Finale {
    std::array<std::vector<uint8_t>, kPosti> mani;
    int primo = 0;
    std::vector<uint8_t> tavolo;  // the current trick in play order
    std::array<Terzi, 2> terzi{};
};

// The pair-A result of the deal's end: whole points of its thirds plus the last trick, worth 20
// each, with its thirds added.
int risultatoA(Terzi terziA, bool ultimaA) {
    return 20 * (puntiInteri(terziA) + (ultimaA ? 1 : 0)) + terziA;
}

// Every legal card of the seat to play, tried in turn: pair A takes the largest result, pair B
// the smallest.
int minimax(Finale f) {
    const int turno = (f.primo + static_cast<int>(f.tavolo.size())) % kPosti;
    if (f.tavolo.size() == kPosti) {
        int vince = 0;
        Terzi terzi = 0;
        for (int k = 0; k < kPosti; ++k) {
            terzi += terziCarta(f.tavolo[k]);
            if (Seme(f.tavolo[k]) == Seme(f.tavolo[0]) && piuForte(f.tavolo[k], f.tavolo[vince]))
                vince = k;
        }
        const int vincitore = (f.primo + vince) % kPosti;
        f.terzi[vincitore % 2] += terzi;
        if (f.mani[0].empty()) return risultatoA(f.terzi[0], vincitore % 2 == 0);
        f.primo = vincitore;
        f.tavolo.clear();
        return minimax(f);
    }
    const std::vector<uint8_t>& mano = f.mani[turno];
    const bool puoRispondere =
        !f.tavolo.empty() && std::any_of(mano.begin(), mano.end(),
                                         [&](uint8_t c) { return Seme(c) == Seme(f.tavolo[0]); });
    int migliore = turno % 2 == 0 ? -1 : 1000;
    for (size_t i = 0; i < mano.size(); ++i) {
        if (puoRispondere && Seme(mano[i]) != Seme(f.tavolo[0])) continue;
        Finale g = f;
        g.tavolo.push_back(mano[i]);
        g.mani[turno].erase(g.mani[turno].begin() + static_cast<long>(i));
        const int v = minimax(g);
        migliore = turno % 2 == 0 ? std::max(migliore, v) : std::min(migliore, v);
    }
    return migliore;
}

solver::Deal comeSmazzata(const Finale& f) {
    solver::Deal d;
    for (int p = 0; p < kPosti; ++p)
        for (uint8_t c : f.mani[p]) d.hands[p] |= solver::bit(solver::indexOfCode(c));
    d.leader = f.primo;
    d.inTrick = static_cast<int>(f.tavolo.size());
    for (int k = 0; k < d.inTrick; ++k) d.trick[k] = solver::indexOfCode(f.tavolo[k]);
    d.thirds = f.terzi;
    return d;
}

// A deal shuffled and played at random, legally, until `restano` cards are left in the hands.
Finale finaleCasuale(std::mt19937& rng, int restano) {
    std::vector<uint8_t> mazzo(kCarte);
    for (int c = 0; c < kCarte; ++c) mazzo[c] = static_cast<uint8_t>(c + 1);
    std::shuffle(mazzo.begin(), mazzo.end(), rng);
    Finale f;
    for (int k = 0; k < kCarte; ++k) f.mani[k / kCartePerMano].push_back(mazzo[k]);
    f.primo = static_cast<int>(rng() % kPosti);
    for (int giocate = 0; giocate < kCarte - restano; ++giocate) {
        const int turno = (f.primo + static_cast<int>(f.tavolo.size())) % kPosti;
        std::vector<uint8_t>& mano = f.mani[turno];
        std::vector<size_t> legali;
        for (size_t i = 0; i < mano.size(); ++i)
            if (!f.tavolo.empty() && Seme(mano[i]) == Seme(f.tavolo[0])) legali.push_back(i);
        if (legali.empty())
            for (size_t i = 0; i < mano.size(); ++i) legali.push_back(i);
        const size_t i = legali[rng() % legali.size()];
        f.tavolo.push_back(mano[i]);
        mano.erase(mano.begin() + static_cast<long>(i));
        if (f.tavolo.size() < kPosti) continue;
        int vince = 0;
        for (int k = 1; k < kPosti; ++k)
            if (Seme(f.tavolo[k]) == Seme(f.tavolo[0]) && piuForte(f.tavolo[k], f.tavolo[vince]))
                vince = k;
        f.primo = (f.primo + vince) % kPosti;
        for (uint8_t c : f.tavolo) f.terzi[f.primo % 2] += terziCarta(c);
        f.tavolo.clear();
    }
    return f;
}

// The value of every legal card, and the best, agree with the minimax, and the best card keeps
// the best value. One solver serves all the endings, so its table carries entries from one
// ending to the next, as it does in play.
TEST(Risolutore, ComeIlMinimaxSuFinaliCasuali) {
    std::mt19937 rng(2024);
    solver::Solver risolutore(16);
    for (int n = 0; n < kFinaliCasuali; ++n) {
        const int restano = 1 + static_cast<int>(rng() % kCarteUltimeTrePrese);
        const Finale f = finaleCasuale(rng, restano);
        const solver::Deal d = comeSmazzata(f);
        const int turno = d.toPlay();
        SCOPED_TRACE(::testing::Message() << "ending " << n << ", " << restano << " cards left");

        const int atteso = minimax(f);
        const solver::Solution s = risolutore.solve(d);
        ASSERT_TRUE(s.complete);
        ASSERT_EQ(s.value[0], atteso);
        ASSERT_EQ(s.value[1], solver::kDealValue - atteso);

        const solver::Solution ogni = risolutore.solveEveryCard(d);
        ASSERT_EQ(ogni.value[0], atteso);
        ASSERT_EQ(ogni.cards.size(), static_cast<size_t>(solver::count(d.legal())));
        int valoreMigliore = -1;
        for (const solver::CardValue& cv : ogni.cards) {
            Finale g = f;
            const uint8_t carta = solver::codeOfIndex(cv.card);
            auto& mano = g.mani[turno];
            mano.erase(std::find(mano.begin(), mano.end(), carta));
            g.tavolo.push_back(carta);
            const int v = minimax(g);
            ASSERT_EQ(cv.value, turno % 2 == 0 ? v : solver::kDealValue - v) << int(carta);
            if (cv.card == s.best) valoreMigliore = cv.value;
        }
        ASSERT_EQ(valoreMigliore, s.value[turno % 2]);
    }
}

// The greedy playout that gives the searches their first guess keeps the game's accounting:
// where every seat holds one card at most, play is forced and its result is the value, whoever
// leads and however many cards are already on the table.
TEST(Risolutore, LaPrimaStimaContaComeIlGioco) {
    constexpr int kFinali = 400, kCarteUltimaPresa = 4;
    std::mt19937 rng(31);
    for (int n = 0; n < kFinali; ++n) {
        const int restano = 1 + static_cast<int>(rng() % kCarteUltimaPresa);
        const Finale f = finaleCasuale(rng, restano);
        SCOPED_TRACE(::testing::Message() << "ending " << n << ", " << restano << " cards left");
        ASSERT_EQ(solver::greedyResult(comeSmazzata(f)), minimax(f));
    }
}

// Whether an opponent of the leader holds the strongest card left of every suit the leader
// holds: whatever it leads, the opponents may take the trick and the lead.
bool guidaNellaPiuForteAvversaria(const solver::Deal& d) {
    const solver::Cards tutte = d.hands[0] | d.hands[1] | d.hands[2] | d.hands[3];
    const solver::Cards avversari =
        d.hands[(d.leader + 1) % kPosti] | d.hands[(d.leader + 3) % kPosti];
    for (int seme = 0; seme < solver::kSuits; ++seme) {
        const solver::Cards s = solver::suitCards(seme);
        if ((d.hands[d.leader] & s) && !(avversari & solver::bit(solver::highest(tutte & s))))
            return false;
    }
    return true;
}

// The bounds that need no search hold the minimax between them at the start of three tricks, where
// the search first uses them: on endings of every kind, and on as many where the leader can only
// lead into an opponent's strongest card, the case that bounds the leader's side from the
// opponents' winners.
TEST(Risolutore, ILimitiSenzaRicercaContengonoIlMinimax) {
    constexpr int kFinaliPerGruppo = 800;
    std::mt19937 rng(31);
    int qualsiasi = 0, nellaPiuForte = 0;
    while (qualsiasi < kFinaliPerGruppo || nellaPiuForte < kFinaliPerGruppo) {
        const Finale f = finaleCasuale(rng, kCarteUltimeTrePrese);
        const solver::Deal d = comeSmazzata(f);
        if (guidaNellaPiuForteAvversaria(d) && nellaPiuForte < kFinaliPerGruppo)
            ++nellaPiuForte;
        else if (qualsiasi < kFinaliPerGruppo)
            ++qualsiasi;
        else
            continue;
        SCOPED_TRACE(::testing::Message() << "ending " << qualsiasi + nellaPiuForte);
        const solver::Cards tutte = d.hands[0] | d.hands[1] | d.hands[2] | d.hands[3];
        const solver::Bounds b =
            solver::quickBounds(d.hands.data(), d.leader, d.thirds[0], solver::thirdsIn(tutte), 3);
        const int atteso = minimax(f);
        ASSERT_LE(b.lower, atteso);
        ASSERT_GE(b.upper, atteso);
    }
}

// Longer endings, four to seven tricks, with every remainder of pair A's thirds modulo 3: the
// table (shared by the endings, with bounds carried from one remainder to the others) changes
// nothing against a search with no table, which shares no work. A whole solve, which stops at
// the first card that keeps the value, finds the same value and such a card.
TEST(Risolutore, LaTabellaNonCambiaIValoriDeiFinaliLunghi) {
    constexpr int kFinali = 400, kPiuCorto = 13, kPiuLungo = 28;
    std::mt19937 rng(77);
    solver::Solver conTabella(16), senza(solver::Solver::kNoTable);
    for (int n = 0; n < kFinali; ++n) {
        const int restano = kPiuCorto + static_cast<int>(rng() % (kPiuLungo - kPiuCorto + 1));
        const solver::Deal d = comeSmazzata(finaleCasuale(rng, restano));
        SCOPED_TRACE(::testing::Message() << "ending " << n << ", " << restano << " cards left");
        const solver::Solution atteso = senza.solveEveryCard(d);
        const solver::Solution s = conTabella.solveEveryCard(d);
        ASSERT_EQ(s.value, atteso.value);
        ASSERT_EQ(s.cards.size(), atteso.cards.size());
        for (size_t i = 0; i < s.cards.size(); ++i) {
            ASSERT_EQ(s.cards[i].card, atteso.cards[i].card);
            ASSERT_EQ(s.cards[i].value, atteso.cards[i].value) << s.cards[i].card;
        }
        const solver::Solution intero = conTabella.solve(d);
        ASSERT_EQ(intero.value, atteso.value);
        const auto migliore = std::find_if(atteso.cards.begin(), atteso.cards.end(),
                                           [&](const auto& cv) { return cv.card == intero.best; });
        ASSERT_NE(migliore, atteso.cards.end());
        ASSERT_EQ(migliore->value, atteso.value[d.toPlay() % 2]);
    }
}

// The guess a caller gives only changes where the searches start, never the values: guesses
// below, above and inside the range of the result.
TEST(Risolutore, LaStimaNonCambiaIValori) {
    constexpr int kFinali = 100, kPiuCorto = 13, kPiuLungo = 24;
    std::mt19937 rng(5);
    solver::Solver risolutore(14);
    for (int n = 0; n < kFinali; ++n) {
        const int restano = kPiuCorto + static_cast<int>(rng() % (kPiuLungo - kPiuCorto + 1));
        const solver::Deal d = comeSmazzata(finaleCasuale(rng, restano));
        SCOPED_TRACE(::testing::Message() << "ending " << n << ", " << restano << " cards left");
        risolutore.forget();
        const solver::Solution atteso = risolutore.solveEveryCard(d);
        for (const int stima :
             {0, solver::kDealValue, static_cast<int>(rng() % solver::kDealValue)}) {
            risolutore.forget();
            const solver::Solution s = risolutore.solveEveryCard(d, stima);
            ASSERT_EQ(s.value, atteso.value) << "guess " << stima;
            ASSERT_EQ(s.cards.size(), atteso.cards.size());
            for (size_t i = 0; i < s.cards.size(); ++i)
                ASSERT_EQ(s.cards[i].value, atteso.cards[i].value) << "guess " << stima;
        }
    }
}

// Endings made by hand. Each lists the hands of seats 0..3, the trick on the table, the thirds
// taken so far (so that a whole deal's 32 thirds are accounted for), pair A's best result and
// the result of each card of the seat to play for that seat's pair.
struct FinaleNoto {
    const char* nome;
    Finale finale;
    int valoreA;
    std::vector<std::pair<uint8_t, int>> carte;
};

constexpr uint8_t den(int v) {
    return codice(1, v);
}
constexpr uint8_t cop(int v) {
    return codice(2, v);
}
constexpr uint8_t bas(int v) {
    return codice(3, v);
}

class FinaliNoti : public ::testing::TestWithParam<FinaleNoto> {};

TEST_P(FinaliNoti, ValoriAttesi) {
    const FinaleNoto& p = GetParam();
    solver::Solver risolutore(12);
    const solver::Solution s = risolutore.solveEveryCard(comeSmazzata(p.finale));
    EXPECT_EQ(s.value[0], p.valoreA);
    EXPECT_EQ(minimax(p.finale), p.valoreA);
    ASSERT_EQ(s.cards.size(), p.carte.size());
    for (const auto& [carta, valore] : p.carte) {
        const auto it = std::find_if(s.cards.begin(), s.cards.end(), [&](const auto& cv) {
            return solver::codeOfIndex(cv.card) == carta;
        });
        ASSERT_NE(it, s.cards.end()) << int(carta);
        EXPECT_EQ(it->value, valore) << int(carta);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Finali, FinaliNoti,
    ::testing::Values(
        // One trick left: the 3 of Denari takes the Asso and the Re, 5 thirds and the last
        // trick for A: 15 thirds, 5 + 1 whole points, 6 * 20 + 15.
        FinaleNoto{"UltimaPresa",
                   {{{{den(3)}, {den(1)}, {cop(4)}, {den(10)}}}, 0, {}, {10, 17}},
                   135,
                   {{den(3), 135}}},
        // Two tricks: leading the 3 of Denari at once takes the Asso (5 thirds) but gives the
        // Re di Coppe's trick, and with it the last, to B (A ends on 17 thirds, 5 points: 117);
        // leading the 4 of Coppe first lets B lead back into the 3, and A takes the Asso in the
        // last trick (17 thirds, 5 + 1 points: 137).
        FinaleNoto{"LUltimaPresaValeUnPunto",
                   {{{{den(3), cop(4)}, {den(1), cop(10)}, {bas(5), bas(6)}, {den(2), cop(7)}}},
                    0,
                    {},
                    {12, 14}},
                   137,
                   {{den(3), 117}, {cop(4), 137}}},
        // Inside a trick the 3 of Bastoni surely wins: seat 2 gives it its Fante, which makes
        // A's 13 thirds 15, a whole point more (115), rather than keep it for a last trick that
        // B takes (A 14 thirds: 94).
        FinaleNoto{"IlTerzoCheFaIlPunto",
                   {{{{cop(5)}, {cop(6)}, {bas(8), bas(4)}, {bas(7), cop(7)}}},
                    0,
                    {bas(3), bas(5)},
                    {13, 17}},
                   115,
                   {{bas(8), 115}, {bas(4), 94}}},
        // Leading the Asso di Denari at once gives it to B's 3, and B keeps the lead to take
        // the last trick too (A stays on 12 thirds, 4 points: 92); leading the 4 of Coppe loses
        // a trick of no points to B's 7, whose lead of Bastoni then has the Asso and the 3 of
        // Denari thrown to A's Re (A 17 thirds, 5 + 1 points: 137).
        FinaleNoto{"LAssoAspettaLUltimaPresa",
                   {{{{den(1), cop(4)}, {den(3), cop(5)}, {bas(10), cop(6)}, {bas(4), cop(7)}}},
                    0,
                    {},
                    {12, 15}},
                   137,
                   {{den(1), 92}, {cop(4), 137}}},
        // Seat 0 holds the strongest card left of every suit it has: the 3 and the 2 of Denari,
        // the 3 of Coppe. In any order it takes the three tricks, the Asso di Denari among them:
        // 9 thirds and the last trick, A's 8 thirds becoming 17, 5 + 1 points (137).
        FinaleNoto{"TutteLePreseAlPrimo",
                   {{{{den(3), den(2), cop(3)},
                      {den(1), den(4), cop(10)},
                      {bas(5), bas(6), bas(7)},
                      {den(8), cop(9), cop(4)}}},
                    0,
                    {},
                    {8, 15}},
                   137,
                   {{den(3), 137}, {den(2), 137}, {cop(3), 137}}}),
    [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace tressette
