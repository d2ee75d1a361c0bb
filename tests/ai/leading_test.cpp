// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/leading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/fallback_pick.h"
#include "ai_fixture.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

using namespace prova;

// Seat 3 leads. Cards another seat has played go to seat 2's hand as played entries; the
// honours seat 3 was dealt are read from its hand, played entries included.
struct CasoApertura {
    const char* nome;
    std::vector<uint8_t> mano;            // seat 3's unplayed cards
    std::vector<uint8_t> giocateDaSe;     // cards seat 3 played earlier
    std::vector<uint8_t> giocateDaAltri;  // cards seat 2 played earlier
    uint8_t semeEsame;                    // Seme_Esame when the lead starts
    uint8_t daRitornare;                  // Seme_Da_Ritornare(3) when the lead starts
    uint8_t attesa;                       // card led
    uint8_t segnale;                      // Segnale(3) afterwards
    uint8_t semeEsameDopo;
    uint8_t daRitornareDopo;
};

class Apertura : public ::testing::TestWithParam<CasoApertura> {};

TEST_P(Apertura, CartaEChiamata) {
    const auto& c = GetParam();
    Posizione p;
    p.mano(3, c.mano).giocate(3, c.giocateDaSe);
    p.mano(2, {den(8)}).giocate(2, c.giocateDaAltri);
    p.turno(3, 3);
    p.s.Seme_Esame = c.semeEsame;
    p.s.Seme_Da_Ritornare[3] = c.daRitornare;
    CasoContato cc;
    const uint64_t ripieghi = ripieghiUsati();

    Scelta_Primo_Turno(p.s, cc.caso);

    ASSERT_NE(p.s.Posto_Scelto, 0);
    EXPECT_EQ(p.s.Mani[3][p.s.Posto_Scelto], c.attesa);
    EXPECT_EQ(p.s.Segnale[3], c.segnale);
    EXPECT_EQ(p.s.Seme_Esame, c.semeEsameDopo);
    EXPECT_EQ(p.s.Seme_Da_Ritornare[3], c.daRitornareDopo);
    EXPECT_EQ(ripieghiUsati(), ripieghi);
}

constexpr uint8_t kNessunSeme = 0;
constexpr uint8_t kOltre = 5;  // Seme_Esame after a lead that found no rule

INSTANTIATE_TEST_SUITE_P(
    TreOnori, Apertura,
    ::testing::Values(
        // Re neither held nor played, a fourth card: low card with busso.
        CasoApertura{"QuartaCartaBusso",
                     {cop(1), cop(2), cop(3), cop(5), den(4), bas(6)},
                     {},
                     {},
                     0,
                     0,
                     cop(5),
                     kBusso,
                     2,
                     0},
        // Re held: the Asso, no call since the seat was dealt it.
        CasoApertura{"ReTenutoAsso",
                     {cop(1), cop(2), cop(3), cop(10), den(4)},
                     {},
                     {},
                     0,
                     0,
                     cop(1),
                     kNessuna,
                     2,
                     0},
        CasoApertura{"ReUscitoAsso",
                     {cop(1), cop(2), cop(3), den(4)},
                     {},
                     {cop(10)},
                     0,
                     0,
                     cop(1),
                     kNessuna,
                     2,
                     0},
        // Only the three honours, Re unseen: no rule for Coppe.
        CasoApertura{"SoloTreOnoriNessunaRegola",
                     {cop(1), cop(2), cop(3), den(5), bas(10)},
                     {},
                     {},
                     0,
                     0,
                     den(5),
                     kNessuna,
                     kOltre,
                     0},
        // Any suit of this block goes before a suit of the next.
        CasoApertura{"BloccoPrimaDelSeme",
                     {den(1), den(2), den(5), spa(1), spa(2), spa(3), spa(10)},
                     {},
                     {},
                     0,
                     0,
                     spa(1),
                     kNessuna,
                     4,
                     0},
        // A three-honour suit without a rule does not stop the two-honour block.
        CasoApertura{"PoiDueOnori",
                     {cop(1), cop(2), cop(3), bas(1), bas(2), bas(6)},
                     {},
                     {},
                     0,
                     0,
                     bas(6),
                     kBusso,
                     3,
                     0}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    DueOnori, Apertura,
    ::testing::Values(
        CasoApertura{"AssoDueTreFuoriBusso",
                     {bas(1), bas(2), bas(6), den(4)},
                     {},
                     {},
                     0,
                     0,
                     bas(6),
                     kBusso,
                     3,
                     0},
        CasoApertura{"AssoDueTreUscito",
                     {bas(1), bas(2), bas(6), den(4)},
                     {},
                     {bas(3)},
                     0,
                     0,
                     bas(1),
                     kNessuna,
                     3,
                     0},
        CasoApertura{"AssoTreDueFuoriBusso",
                     {bas(1), bas(3), bas(7), den(4)},
                     {},
                     {},
                     0,
                     0,
                     bas(7),
                     kBusso,
                     3,
                     0},
        CasoApertura{"AssoTreDueUscito",
                     {bas(1), bas(3), bas(7), den(4)},
                     {},
                     {bas(2)},
                     0,
                     0,
                     bas(1),
                     kNessuna,
                     3,
                     0},
        // Asso and 2 alone, 3 out: no third card to knock with.
        CasoApertura{"AssoDueSenzaTerza",
                     {bas(1), bas(2), den(4)},
                     {},
                     {},
                     0,
                     0,
                     den(4),
                     kNessuna,
                     kOltre,
                     0},
        // 2 and 3 with the Asso played by another seat: the 2, striscio.
        CasoApertura{"DueTreAssoUscito",
                     {spa(2), spa(3), den(4)},
                     {},
                     {spa(1)},
                     0,
                     0,
                     spa(2),
                     kStriscio,
                     4,
                     0},
        // The same Asso dealt to this seat and played by it: no call.
        CasoApertura{"DueTreAssoProprio",
                     {spa(2), spa(3), den(4)},
                     {spa(1)},
                     {},
                     0,
                     0,
                     spa(2),
                     kNessuna,
                     4,
                     0},
        CasoApertura{
            "DueTreAssoFuori", {spa(2), spa(3), den(4)}, {}, {}, 0, 0, den(4), kNessuna, kOltre, 0},
        // Two suits qualify: the lower suit number is led.
        CasoApertura{"SemeMinorePrima",
                     {cop(1), cop(2), cop(5), bas(1), bas(3), bas(6)},
                     {},
                     {},
                     0,
                     0,
                     cop(5),
                     kBusso,
                     2,
                     0}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    UnOnore, Apertura,
    ::testing::Values(
        CasoApertura{"AssoConDueETreUsciti",
                     {den(1), den(4), cop(5)},
                     {},
                     {den(2), den(3)},
                     0,
                     0,
                     den(1),
                     kNessuna,
                     1,
                     0},
        CasoApertura{
            "DueSoloVolo", {den(2), cop(5)}, {}, {den(1), den(3)}, 0, 0, den(2), kVolo, 1, 0},
        CasoApertura{"TreStriscio",
                     {den(3), den(6), cop(5)},
                     {},
                     {den(1), den(2)},
                     0,
                     0,
                     den(3),
                     kStriscio,
                     1,
                     0},
        // The 3 alone with the Asso played but the 2 still out: no rule.
        CasoApertura{"TreConDueFuori",
                     {den(3), den(6), cop(5)},
                     {},
                     {den(1)},
                     0,
                     0,
                     cop(5),
                     kNessuna,
                     kOltre,
                     0}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Ritorno, Apertura,
    ::testing::Values(
        // After answering a busso in Spade, the highest Spade by the picker's order, whatever
        // the honours elsewhere.
        CasoApertura{"RitornaLaMaggiore",
                     {spa(5), spa(2), cop(1), cop(2), cop(3), cop(10)},
                     {},
                     {},
                     4,
                     4,
                     spa(2),
                     kStriscio,
                     4,
                     0},
        CasoApertura{"RitornaUltimaVolo",
                     {spa(5), cop(1), cop(2), cop(3), cop(10)},
                     {},
                     {},
                     4,
                     4,
                     spa(5),
                     kVolo,
                     4,
                     0},
        // No Spade left: a low card, no call; the wish is spent.
        CasoApertura{
            "RitornoSenzaCarte", {cop(4), den(6), bas(10)}, {}, {}, 4, 4, den(6), kNessuna, 4, 0},
        // The last trick was in another suit: the wish waits.
        CasoApertura{"RitornoAttende",
                     {spa(5), spa(2), cop(1), cop(2), cop(3), cop(10)},
                     {},
                     {},
                     2,
                     4,
                     cop(1),
                     kNessuna,
                     2,
                     4},
        // Seme_Esame 0 (before the first trick) never matches an empty wish.
        CasoApertura{"SemeEsameZero",
                     {cop(1), cop(2), cop(3), cop(10), den(4)},
                     {},
                     {},
                     kNessunSeme,
                     0,
                     cop(1),
                     kNessuna,
                     2,
                     0},
        // Seme_Esame 5 (left by a lead with no rule) never matches a wish.
        CasoApertura{
            "SemeEsameOltre", {bas(7), den(5)}, {}, {}, kOltre, 3, den(5), kNessuna, kOltre, 3}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Apertura, ContaGliOnoriPerSeme) {
    Posizione p;
    p.mano(4, {den(1), den(2), den(3), cop(3), bas(5), spa(1), spa(2)}).turno(4, 4);
    const std::array<int16_t, 5> onori = contoOnori(p.s);
    EXPECT_EQ(onori[1], 3);
    EXPECT_EQ(onori[2], 1);
    EXPECT_EQ(onori[3], 0);
    EXPECT_EQ(onori[4], 2);
}

}  // namespace
}  // namespace tressette
