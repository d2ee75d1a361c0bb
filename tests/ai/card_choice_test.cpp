// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/card_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/fallback_pick.h"
#include "ai/hand_queries.h"
#include "ai_fixture.h"
#include "deal_driver.h"
#include "rules/move.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

using namespace prova;

TEST(SceltaCarta, LaSceltaEUnaMossaELaManoRestaComEra) {
    // Following a Bastoni lead with the 7 of Bastoni, the seat's only one, in slot 4, with a volo.
    Posizione p;
    p.mano(3, {den(4), cop(9), spa(5), bas(7), den(10)}).turno(3, 2, {0, bas(4), 0, 0});
    p.s.Carta_Scelta = bas(4);
    p.s.Posto_Scelto = 7;
    const Stato prima = p.s;
    CasoContato cc;
    EXPECT_EQ(scelgo_carta_da_giocare(p.s, cc.caso), (Mossa{3, bas(7), kVolo}));
    // The move is for the rules to play: the hand, its marks, the table and the calls are as
    // they were, and the queries still see the card in the hand.
    EXPECT_EQ(p.s.Mani, prima.Mani);
    EXPECT_EQ(p.s.Memoria, prima.Memoria);
    EXPECT_EQ(p.s.Tavolo, prima.Tavolo);
    EXPECT_EQ(p.s.Segnale, prima.Segnale);
    EXPECT_EQ(p.s.Carta_Scelta, bas(4));
    EXPECT_EQ(p.s.Posto_Scelto, 7);
    EXPECT_EQ(Trovo_Carta(p.s, 7, 3), 4);
    // What the player remembers is its own: the suit it examined.
    EXPECT_EQ(p.s.Seme_Esame, 3);
}

TEST(SceltaCarta, SenzaChiamateNelRegolamentoLaMossaNonNeHa) {
    Posizione p;
    p.mano(3, {den(4), cop(9), spa(5), bas(7), den(10)}).turno(3, 2, {0, bas(4), 0, 0});
    p.s.Mano_Num = 1;
    CasoContato cc;
    Stato senza = p.s;
    senza.Regole.chiamate = kChiamateDiNessuno;
    EXPECT_EQ(scelgo_carta_da_giocare(p.s, cc.caso).chiamata, kVolo);
    EXPECT_EQ(scelgo_carta_da_giocare(senza, cc.caso), (Mossa{3, bas(7), kNessuna}));
}

TEST(SceltaCarta, SceltaDiUnaMinoreComeLeAltre) {
    // Void in Coppe: Scelgo_una_minore picks the 5 of Denari.
    Posizione p;
    p.mano(2, {spa(2), den(5), bas(1)}).turno(2, 1, {cop(6), 0, 0, 0});
    const auto mani = p.s.Mani;
    CasoContato cc;
    EXPECT_EQ(scelgo_carta_da_giocare(p.s, cc.caso), (Mossa{2, den(5), kNessuna}));
    EXPECT_EQ(p.s.Mani, mani);
}

// A search level records its choice on the record as it searches; the move is taken from it and
// the record put back, so that the Esperto's choice too leaves the hand to the rules.
TEST(SceltaCarta, AncheLaRicercaLasciaLaManoAlleRegole) {
    Casuale caso(semiInSequenza(5));
    SmazzataSenzaFinestra d(caso);
    d.mescolaEDistribuisci(1);
    d.inizioTurno();
    Livelli livelli;
    livelli.perPosto[d.s.Turno] = kLivelloEsperto;
    livelli.tempoMs = 1;
    const Stato prima = d.s;
    const Mossa m = scelgo_carta_da_giocare(d.s, caso, livelli);
    EXPECT_EQ(m.posto, prima.Turno);
    EXPECT_TRUE(carteGiocabili(prima, prima.Turno).contiene(m.carta));
    EXPECT_EQ(d.s.Mani, prima.Mani);
    EXPECT_EQ(d.s.Memoria, prima.Memoria);
    EXPECT_EQ(d.s.Segnale, prima.Segnale);
    EXPECT_EQ(d.s.Carta_Scelta, prima.Carta_Scelta);
    EXPECT_EQ(d.registra(m), Rifiuto::Nessuno);
}

struct CasoUltimaCarta {
    const char* nome;
    int primo;
    std::array<uint8_t, 4> tavolo;
};

class UltimaCarta : public ::testing::TestWithParam<CasoUltimaCarta> {};

TEST_P(UltimaCarta, SiGiocaQuella) {
    const auto& c = GetParam();
    Posizione p;
    p.mano(4, {spa(3)})
        .giocate(4, {den(1), den(2), cop(4), cop(5), bas(6), bas(7), bas(8), bas(9), bas(10)})
        .turno(4, c.primo, {c.tavolo[0], c.tavolo[1], c.tavolo[2], c.tavolo[3]});
    CasoContato cc;
    const uint64_t ripieghi = ripieghiUsati();
    EXPECT_EQ(scelgo_carta_da_giocare(p.s, cc.caso).carta, spa(3));
    EXPECT_EQ(ripieghiUsati(), ripieghi);
}

INSTANTIATE_TEST_SUITE_P(
    Posizioni, UltimaCarta,
    ::testing::Values(CasoUltimaCarta{"Apre", 4, {cop(9), cop(3), den(7), spa(6)}},
                      CasoUltimaCarta{"SegueIlSeme", 1, {spa(8), spa(9), spa(10), spa(1)}},
                      CasoUltimaCarta{"NonHaIlSeme", 3, {cop(9), den(7), den(6), den(3)}}),
    [](const auto& info) { return std::string(info.param.nome); });

// States out of step: Memoria shows cards the hand does not hold, or misses cards it does.
// The strategies find no slot and the fallback must still play a card of the hand.
struct CasoRipiego {
    const char* nome;
    int primo;
    std::array<uint8_t, 4> tavolo;
    std::vector<uint8_t> mano;     // seat 2's hand, as Mani holds it
    std::vector<uint8_t> segni;    // what Memoria shows instead
    std::vector<uint8_t> ammesse;  // cards the fallback may play
};

class Ripiego : public ::testing::TestWithParam<CasoRipiego> {};

TEST_P(Ripiego, GiocaUnaCartaDellaMano) {
    const auto& c = GetParam();
    for (uint32_t seme = 0; seme < 8; ++seme) {
        Posizione p;
        p.mano(2, c.mano).turno(2, c.primo, {c.tavolo[0], c.tavolo[1], c.tavolo[2], c.tavolo[3]});
        p.s.Memoria[2] = {};
        for (uint8_t segno : c.segni) p.s.Memoria[2][Seme(segno)][ValCarta(segno)] = kSegnoTenuta;
        Casuale caso(semiInSequenza(seme * 31));
        const uint64_t ripieghi = ripieghiUsati();

        const Mossa m = scelgo_carta_da_giocare(p.s, caso);

        EXPECT_GT(ripieghiUsati(), ripieghi);
        EXPECT_NE(std::find(c.ammesse.begin(), c.ammesse.end(), m.carta), c.ammesse.end())
            << "card " << int(m.carta);
        EXPECT_TRUE(carteGiocabili(p.s, 2).contiene(m.carta));
    }
}

INSTANTIATE_TEST_SUITE_P(
    StatiIncoerenti, Ripiego,
    ::testing::Values(
        // Memoria shows a 5 of Coppe that is gone: draw among the Coppe of value 4 or more.
        CasoRipiego{"SemeDiUscita",
                    1,
                    {cop(9), 0, 0, 0},
                    {den(4), cop(2), cop(7), cop(6), spa(1)},
                    {cop(5)},
                    {cop(7), cop(6)}},
        // All Coppe shown are honours, so honours of Coppe qualify too.
        CasoRipiego{"SoloOnoriAmmessi",
                    1,
                    {cop(9), 0, 0, 0},
                    {den(4), cop(2), cop(1)},
                    {cop(3)},
                    {cop(2), cop(1)}},
        // Only honours of Coppe in hand while Memoria shows a plain card: nothing qualifies,
        // the lowest Coppe slot.
        CasoRipiego{"NessunaAmmessaSegue",
                    1,
                    {cop(9), 0, 0, 0},
                    {den(4), cop(2), cop(3)},
                    {cop(5)},
                    {cop(2)}},
        // No Coppe in hand at all: the lowest unplayed slot.
        CasoRipiego{
            "NessunaAmmessaVuoto", 1, {cop(9), 0, 0, 0}, {den(4), spa(2)}, {cop(5)}, {den(4)}},
        // Leading the first trick, Memoria shows a card no longer held: the pickers find no
        // slot twice, and the lowest unplayed slot is led.
        CasoRipiego{"AperturaSegnoStantio", 2, {0, 0, 0, 0}, {bas(7), den(2)}, {cop(5)}, {bas(7)}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Ripiego, RisemeUnaVoltaPerEstrazione) {
    Posizione p;
    p.mano(2, {den(4), cop(7), cop(6)}).turno(2, 1, {cop(9), 0, 0, 0});
    p.s.Memoria[2] = {};
    p.s.Memoria[2][2][5] = kSegnoTenuta;
    CasoContato cc;
    const int prima = cc.semi;
    EXPECT_NE(scelgo_carta_da_giocare(p.s, cc.caso).carta, 0);
    EXPECT_EQ(cc.semi, prima + 1);
    EXPECT_EQ(p.s.Seme_Esame, 2);
}

TEST(Ripiego, ManoVuotaNonGiocaNulla) {
    Posizione p;
    p.mano(2, {}).giocate(2, {den(4), cop(7)}).turno(2, 1, {cop(9), 0, 0, 0});
    const auto mani = p.s.Mani;
    CasoContato cc;
    EXPECT_EQ(scelgo_carta_da_giocare(p.s, cc.caso).carta, 0);
    EXPECT_EQ(p.s.Mani, mani);
}

}  // namespace
}  // namespace tressette
