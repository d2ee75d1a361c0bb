// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/card_pickers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ai/fallback_pick.h"
#include "ai_fixture.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Checks the routines that pick a card from a seat's hand: the lowest or highest card of one suit,
// and the lowest card over the whole hand, with its random last step. Each test builds a position
// with Posizione, runs a picker on its state and reads the answer from Posto_Scelto, the slot in
// the hand, and Carta_Scelta, the card. Slot 0 means that nothing was chosen, so tests that index
// Mani with the slot rule out zero first. The tests of the whole-hand picker's passes and random
// draw also compare the fallback counter with a reading taken before the call.
TRESSETTE_CASI_PER_NOME

using namespace prova;

// The seat's hand: the suit under test first, then cards of other suits that must not matter.
struct CasoSeme {
    const char* nome;
    std::vector<int> valori;  // values held in Bastoni
    int atteso;               // value picked
};

Posizione conBastoni(const std::vector<int>& valori) {
    // Other suits' cards first, and Bastoni in reverse, so that slot order and value order
    // disagree.
    std::vector<uint8_t> carte = {den(4), spa(1), cop(3)};
    for (auto it = valori.rbegin(); it != valori.rend(); ++it) carte.push_back(bas(*it));
    Posizione p;
    p.mano(3, carte).turno(3, 3);
    return p;
}

class LaMinore : public ::testing::TestWithParam<CasoSeme> {};

// The order expected, lowest first, is 4 up to 10, then 2, 3 and ace: {2, 10} gives the 10, {1, 2,
// 3} the 2, and {1, 3} the 3.
TEST_P(LaMinore, OnoriUltimiNellOrdineDueTreAsso) {
    const auto& c = GetParam();
    Posizione p = conBastoni(c.valori);
    Scelgo_la_minore(p.s, 3);
    ASSERT_NE(p.s.Posto_Scelto, 0);
    EXPECT_EQ(p.s.Mani[3][p.s.Posto_Scelto], bas(c.atteso));
}

INSTANTIATE_TEST_SUITE_P(
    Mani, LaMinore,
    ::testing::Values(CasoSeme{"AssoTreSei", {1, 3, 6}, 6}, CasoSeme{"AssoDueTre", {1, 2, 3}, 2},
                      CasoSeme{"AssoTre", {1, 3}, 3}, CasoSeme{"SoloAsso", {1}, 1},
                      CasoSeme{"ReQuattro", {10, 4}, 4}, CasoSeme{"ReCavalloFante", {10, 9, 8}, 8},
                      CasoSeme{"DueRe", {2, 10}, 10}),
    [](const auto& info) { return std::string(info.param.nome); });

class LaMaggiore : public ::testing::TestWithParam<CasoSeme> {};

// The order expected is ace, 2, 3, then 10 down to 4. It is not LaMinore's order reversed, because
// the 2 goes ahead of the 3 in both.
TEST_P(LaMaggiore, AssoPrimaDiDueETre) {
    const auto& c = GetParam();
    Posizione p = conBastoni(c.valori);
    Scelgo_la_Maggiore(p.s, 3);
    ASSERT_NE(p.s.Posto_Scelto, 0);
    EXPECT_EQ(p.s.Mani[3][p.s.Posto_Scelto], bas(c.atteso));
}

INSTANTIATE_TEST_SUITE_P(Mani, LaMaggiore,
                         ::testing::Values(CasoSeme{"TreDueAssoRe", {3, 2, 1, 10}, 1},
                                           CasoSeme{"TreReQuattro", {3, 10, 4}, 3},
                                           CasoSeme{"ReSette", {10, 7}, 10},
                                           CasoSeme{"DueTre", {2, 3}, 2},
                                           CasoSeme{"CavalloFanteSette", {7, 8, 9}, 9},
                                           CasoSeme{"QuattroCinque", {4, 5}, 5}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The second argument of the pickers is the suit, here 2 for Coppe and 3 for Bastoni, and seat 2
// holds neither. The slot must become zero while the card field keeps its old value, so a caller
// has to test Posto_Scelto, not Carta_Scelta.
TEST(Pickers, SemeNonTenutoLasciaPostoZero) {
    Posizione p;
    p.mano(2, {den(4), den(1), spa(7)}).turno(2, 2);
    p.s.Posto_Scelto = 3;
    p.s.Carta_Scelta = 17;
    Scelgo_la_minore(p.s, 2);
    EXPECT_EQ(p.s.Posto_Scelto, 0);
    // Set again because the first picker has just zeroed it; otherwise the second check would pass
    // even if the call did nothing.
    p.s.Posto_Scelto = 3;
    Scelgo_la_Maggiore(p.s, 3);
    EXPECT_EQ(p.s.Posto_Scelto, 0);
    EXPECT_EQ(p.s.Carta_Scelta, 17);
}

struct CasoUnaMinore {
    const char* nome;
    std::vector<uint8_t> mano;
    uint8_t attesa;
};

class UnaMinore : public ::testing::TestWithParam<CasoUnaMinore> {};

// Memoria stays as the fixture built it, so one of the passes must find the card and the fallback
// counter must not move.
TEST_P(UnaMinore, PassateSemiPoiValori) {
    const auto& c = GetParam();
    Posizione p;
    p.mano(4, c.mano).turno(4, 4);
    CasoContato cc;
    const uint64_t prima = ripieghiUsati();
    Scelgo_una_minore(p.s, cc.caso);
    EXPECT_EQ(p.s.Carta_Scelta, c.attesa);
    ASSERT_NE(p.s.Posto_Scelto, 0);
    EXPECT_EQ(p.s.Mani[4][p.s.Posto_Scelto], c.attesa);
    EXPECT_EQ(ripieghiUsati(), prima);
    EXPECT_EQ(cc.semi, 1);  // seeded once when built, never for a pass
}

// In the first seven hands both Denari and Coppe hold a plain card, and Denari would win a tie, as
// SemePrimaDelValore shows with den(10) over cop(4). A Coppe answer therefore means that the
// honours beside the Denari card put it in a later pass. In Passata8 both suits hold all three
// honours, so the tie goes to den(10) although cop(4) is lower.
INSTANTIATE_TEST_SUITE_P(
    Mani, UnaMinore,
    ::testing::Values(
        CasoUnaMinore{"Passata1SaltaIlSemeColTre", {den(3), den(5), cop(6), cop(10)}, cop(6)},
        CasoUnaMinore{"Passata2", {den(1), den(4), cop(2), cop(5)}, cop(5)},
        CasoUnaMinore{"Passata3", {den(1), den(4), cop(3), cop(5)}, cop(5)},
        CasoUnaMinore{"Passata4", {den(1), den(2), den(5), cop(1), cop(6)}, cop(6)},
        CasoUnaMinore{"Passata5", {den(1), den(2), den(5), cop(2), cop(3), cop(6)}, cop(6)},
        CasoUnaMinore{"Passata6", {den(1), den(2), den(5), cop(1), cop(3), cop(6)}, cop(6)},
        CasoUnaMinore{"Passata7", {den(1), den(2), den(3), den(5), cop(1), cop(2), cop(6)}, cop(6)},
        CasoUnaMinore{
            "Passata8", {den(1), den(2), den(3), den(10), cop(1), cop(2), cop(3), cop(4)}, den(10)},
        CasoUnaMinore{"Passata9DuePrimaDellAsso", {den(1), bas(2)}, bas(2)},
        CasoUnaMinore{"Passata10TrePrimaDellAsso", {den(1), spa(3)}, spa(3)},
        CasoUnaMinore{"Passata11", {spa(1)}, spa(1)},
        CasoUnaMinore{"SemePrimaDelValore", {cop(4), den(10)}, den(10)}),
    [](const auto& info) { return std::string(info.param.nome); });

// Memoria shows no card although the hand holds some: the random step.
Posizione senzaSegni(const std::vector<uint8_t>& carte, int turno, int primo,
                     std::initializer_list<uint8_t> tavolo) {
    Posizione p;
    p.mano(2, carte).turno(turno, primo, tavolo);
    // Cleared after the hand and the turn are set, so that nothing the fixture writes there
    // survives. With the marks left in place, UnaMinore's hands are settled by the passes and
    // never reach the random step.
    p.s.Memoria[2] = {};
    return p;
}

// Of the six unplayed cards, den(1), cop(2) and spa(3) are honours, which leaves cop(7), bas(10)
// and spa(4) to draw from.
TEST(UnaMinoreCasuale, EstraeSoloTraLeCarteDaQuattroInSu) {
    std::set<uint8_t> viste;
    for (int prova = 0; prova < 20; ++prova) {
        Posizione p = senzaSegni({den(1), cop(7), cop(2), bas(10), spa(3), spa(4)}, 2, 2, {});
        p.s.Mani[2][7] = den(5) + kGiocata;  // played: never drawn
        CasoContato cc;
        // Each round starts the counter from another value, so the check below is on the increase
        // and not on a fixed total.
        cc.semi = prova * 7;
        const int prima = cc.semi;
        const uint64_t ripieghi = ripieghiUsati();
        Scelgo_una_minore(p.s, cc.caso);
        EXPECT_EQ(cc.semi, prima + 1);  // re-seeded before the draw
        EXPECT_EQ(ripieghiUsati(), ripieghi + 1);
        ASSERT_NE(p.s.Posto_Scelto, 0);
        EXPECT_EQ(p.s.Carta_Scelta, p.s.Mani[2][p.s.Posto_Scelto]);
        EXPECT_GE(ValCarta(p.s.Carta_Scelta), 4);
        // A played card has kGiocata added to its code, which puts it above kCarte, so this bound
        // rejects one.
        EXPECT_LE(p.s.Carta_Scelta, kCarte);
        viste.insert(p.s.Carta_Scelta);
    }
    // Equality checks both sides: no other card was drawn, and twenty rounds were enough to reach
    // all three.
    EXPECT_EQ(viste, (std::set<uint8_t>{cop(7), bas(10), spa(4)}));
}

TEST(UnaMinoreCasuale, SoloOnoriSegueIlSemeDiUscita) {
    // Following a Coppe lead with only honours: the lowest unplayed slot of Coppe.
    Posizione p = senzaSegni({den(1), spa(2), cop(3), cop(1)}, 2, 1, {cop(9), 0, 0, 0});
    // With slot 1 played, the first unplayed slot of the whole hand is 2, a Spade. The answer 3
    // can only come from looking for the suit led.
    p.s.Mani[2][1] += kGiocata;
    CasoContato cc;
    Scelgo_una_minore(p.s, cc.caso);
    EXPECT_EQ(p.s.Posto_Scelto, 3);
    EXPECT_EQ(p.s.Carta_Scelta, cop(3));
}

TEST(UnaMinoreCasuale, SoloOnoriInApertura) {
    // Leading (Tavolo holds a card left from the last trick): the lowest unplayed slot.
    Posizione p = senzaSegni({den(1), spa(2), cop(3)}, 2, 2, {cop(9), cop(7), 0, 0});
    // Slot 1 is played, so 2 is the lowest slot left. Had the old cop(9) on the table been taken
    // for a lead, the answer would be slot 3, the only Coppe card.
    p.s.Mani[2][1] += kGiocata;
    CasoContato cc;
    Scelgo_una_minore(p.s, cc.caso);
    EXPECT_EQ(p.s.Posto_Scelto, 2);
    EXPECT_EQ(p.s.Carta_Scelta, spa(2));
}

}  // namespace
}  // namespace tressette
