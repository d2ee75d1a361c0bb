// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/following.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ai/fallback_pick.h"
#include "ai_fixture.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

using namespace prova;

struct CasoSeguito {
    const char* nome;
    int turno;
    int primo;
    std::array<uint8_t, 4> tavolo;  // Tavolo(1..4): this trick's cards and leftovers
    uint8_t segnaleDelCompagno;     // Segnale(Compagno(Turno)) before the play
    std::vector<uint8_t> mano;      // the seat's unplayed cards
    std::vector<uint8_t> giocate;   // cards the seat played earlier (count as dealt)
    uint8_t attesa;
    uint8_t segnale;  // Segnale(Turno) afterwards
    uint8_t semeEsame;
    uint8_t daRitornare;  // Seme_Da_Ritornare(Turno) afterwards
};

class Seguito : public ::testing::TestWithParam<CasoSeguito> {};

TEST_P(Seguito, CartaEChiamata) {
    const auto& c = GetParam();
    Posizione p;
    p.mano(c.turno, c.mano).giocate(c.turno, c.giocate);
    p.turno(c.turno, c.primo, {c.tavolo[0], c.tavolo[1], c.tavolo[2], c.tavolo[3]});
    const int compagno = compagnoDi(p.s.Regole, c.turno);
    p.s.Segnale[compagno] = c.segnaleDelCompagno;
    CasoContato cc;
    const uint64_t ripieghi = ripieghiUsati();

    Scelta_Turni_Successivi(p.s, cc.caso);

    ASSERT_NE(p.s.Posto_Scelto, 0);
    EXPECT_EQ(p.s.Mani[c.turno][p.s.Posto_Scelto], c.attesa);
    EXPECT_EQ(p.s.Segnale[c.turno], c.segnale);
    EXPECT_EQ(p.s.Seme_Esame, c.semeEsame);
    EXPECT_EQ(p.s.Seme_Da_Ritornare[c.turno], c.daRitornare);
    // A partner's busso is answered once; any other call of the partner stays.
    const uint8_t atteso =
        c.segnaleDelCompagno == kBusso ? uint8_t{kNessuna} : c.segnaleDelCompagno;
    EXPECT_EQ(p.s.Segnale[compagno], atteso);
    EXPECT_EQ(ripieghiUsati(), ripieghi);
}

INSTANTIATE_TEST_SUITE_P(
    RispostaAlBusso, Seguito,
    ::testing::Values(
        // The person leads the 4 of Denari with busso; seat 2 played the 7.
        CasoSeguito{"DueCarteAlta",
                    3,
                    1,
                    {den(4), den(7), 0, 0},
                    kBusso,
                    {den(3), den(6), cop(5)},
                    {},
                    den(3),
                    kStriscio,
                    1,
                    1},
        CasoSeguito{"UnaCartaBassaVolo",
                    3,
                    1,
                    {den(4), den(7), 0, 0},
                    kBusso,
                    {den(6), cop(5)},
                    {},
                    den(6),
                    kVolo,
                    1,
                    0},
        // A single card of a suit whose Asso the seat was dealt: the low path gives no call.
        CasoSeguito{"UnaCartaAssoDato",
                    3,
                    1,
                    {den(4), den(7), 0, 0},
                    kBusso,
                    {den(6), cop(5)},
                    {den(1)},
                    den(6),
                    kNessuna,
                    1,
                    0},
        CasoSeguito{"VuotoScarta",
                    3,
                    1,
                    {den(4), den(7), 0, 0},
                    kBusso,
                    {cop(5), bas(2)},
                    {},
                    cop(5),
                    kNessuna,
                    1,
                    0},
        // Asso dealt, high path: the call is given all the same.
        CasoSeguito{"AltaConAssoDato",
                    4,
                    2,
                    {bas(9), spa(6), cop(4), 0},
                    kBusso,
                    {spa(7), spa(10), den(4)},
                    {spa(1)},
                    spa(10),
                    kStriscio,
                    4,
                    4}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Ordinario, Seguito,
    ::testing::Values(CasoSeguito{"VuotoScarta",
                                  4,
                                  2,
                                  {cop(8), bas(4), spa(7), den(9)},
                                  kNessuna,
                                  {den(5), spa(2)},
                                  {},
                                  den(5),
                                  kNessuna,
                                  3,
                                  0},
                      // First trick, second seat after the leader's 5 of Coppe: the Asso outranks
                      // the table (the empty entries rank as a Re) and is played high.
                      CasoSeguito{"PrimaPresaAssoVincente",
                                  2,
                                  1,
                                  {cop(5), 0, 0, 0},
                                  kNessuna,
                                  {cop(1), cop(7)},
                                  {},
                                  cop(1),
                                  kStriscio,
                                  2,
                                  0},
                      // The Cavallo does not outrank an empty entry: low.
                      CasoSeguito{"PrimaPresaCavalloNo",
                                  2,
                                  1,
                                  {cop(5), 0, 0, 0},
                                  kNessuna,
                                  {cop(9), cop(4), den(6)},
                                  {},
                                  cop(4),
                                  kStriscio,
                                  2,
                                  0},
                      CasoSeguito{"PrimaPresaTreVolo",
                                  2,
                                  1,
                                  {bas(1), 0, 0, 0},
                                  kNessuna,
                                  {bas(3), den(4)},
                                  {},
                                  bas(3),
                                  kVolo,
                                  3,
                                  0},
                      CasoSeguito{"PrimaPresaTreSuAsso",
                                  2,
                                  1,
                                  {bas(1), 0, 0, 0},
                                  kNessuna,
                                  {bas(3), bas(5)},
                                  {},
                                  bas(3),
                                  kStriscio,
                                  3,
                                  0},
                      // Third seat of the first trick: the partner has played, so no vincente path.
                      CasoSeguito{"PrimaPresaTerzoBasso",
                                  3,
                                  1,
                                  {den(4), den(5), 0, 0},
                                  kNessuna,
                                  {den(3), den(6)},
                                  {},
                                  den(6),
                                  kStriscio,
                                  1,
                                  0},
                      // From the second trick on the partner's entry holds a leftover: always low
                      // (and, the Asso having been dealt to the seat, no call).
                      CasoSeguito{"DopoLaPrimaBasso",
                                  2,
                                  1,
                                  {cop(5), spa(2), bas(6), den(7)},
                                  kNessuna,
                                  {cop(1), cop(7)},
                                  {},
                                  cop(7),
                                  kNessuna,
                                  2,
                                  0},
                      // Low path, Asso of the suit dealt to the seat: no call.
                      CasoSeguito{"BassoAssoDato",
                                  3,
                                  1,
                                  {den(5), den(6), 0, 0},
                                  kNessuna,
                                  {den(1), den(7)},
                                  {},
                                  den(7),
                                  kNessuna,
                                  1,
                                  0}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    PresaDellAsso, Seguito,
    ::testing::Values(
        // An opponent leads the Asso of Bastoni after the first trick: the 3 takes it, no call.
        CasoSeguito{"AvversarioConTre",
                    2,
                    1,
                    {bas(1), spa(2), bas(6), den(7)},
                    kNessuna,
                    {bas(3), bas(5)},
                    {},
                    bas(3),
                    kNessuna,
                    3,
                    0},
        // The partner leads the Asso of Spade: taken over all the same.
        CasoSeguito{"CompagnoConDue",
                    4,
                    2,
                    {cop(3), spa(1), spa(6), 0},
                    kNessuna,
                    {spa(2), spa(5)},
                    {},
                    spa(2),
                    kNessuna,
                    4,
                    0},
        // No 2 or 3 to take it with: low, with the usual call.
        CasoSeguito{"SenzaDueNeTre",
                    2,
                    1,
                    {bas(1), spa(2), bas(6), den(7)},
                    kNessuna,
                    {bas(10), bas(5)},
                    {},
                    bas(5),
                    kStriscio,
                    3,
                    0},
        // The partner has not played; its entry is an Asso left over from the last trick.
        CasoSeguito{"AvanzoDelCompagno",
                    2,
                    1,
                    {cop(5), spa(2), bas(6), den(1)},
                    kNessuna,
                    {cop(2), cop(6)},
                    {},
                    cop(2),
                    kNessuna,
                    2,
                    0},
        // Values only: the high pick leads with the Asso of the suit followed.
        CasoSeguito{"AvanzoPrendeConAsso",
                    2,
                    1,
                    {cop(5), spa(2), bas(6), den(1)},
                    kNessuna,
                    {cop(1), cop(2), cop(6)},
                    {},
                    cop(1),
                    kNessuna,
                    2,
                    0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Seguito, BussoAvversarioNonSiRisponde) {
    // Seat 2 leads with busso; seat 3 is not its partner and follows as usual.
    Posizione p;
    p.mano(3, {bas(6), bas(2)}).turno(3, 2, {den(7), bas(5), spa(3), den(2)});
    p.s.Segnale[2] = kBusso;
    CasoContato cc;
    Scelta_Turni_Successivi(p.s, cc.caso);
    EXPECT_EQ(p.s.Mani[3][p.s.Posto_Scelto], bas(6));
    EXPECT_EQ(p.s.Segnale[3], kStriscio);
    EXPECT_EQ(p.s.Segnale[2], kBusso);
    EXPECT_EQ(p.s.Seme_Da_Ritornare[3], 0);
}

}  // namespace
}  // namespace tressette
