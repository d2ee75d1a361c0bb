// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/deal_start.h"
#include "rules/move.h"

namespace tressette {
namespace {

// A deal in its second trick: seat 2 led the Re of Coppe; seat 3 is to follow. Seat 3 holds two
// Coppe (the 4 and the Fante), the Asso of Denari and the 3 of Spade; its 7 of Coppe is played.
Stato secondaPresa() {
    Stato s;
    s.Mani[3] = {0,           codice(2, 4), codice(1, 1), codice(2, 7) + kGiocata, codice(4, 3),
                 codice(2, 8)};
    s.Mani[2] = {0, codice(2, 10) + kGiocata, codice(3, 5)};
    costruisciMemoria(s);
    s.Mano_Num = 2;
    s.Carte_Giocate = 6;
    s.Primo_Di_Mano = 2;
    s.Turno = 3;
    s.Tavolo[2] = codice(2, 10);
    s.Tavolo[3] = codice(3, 3);  // left over from the sorted first trick
    return s;
}

InsiemeCarte insieme(std::initializer_list<uint8_t> carte) {
    InsiemeCarte i;
    for (uint8_t c : carte) i.aggiungi(c);
    return i;
}

TEST(CarteGiocabili, ChiSegueRispondeAlSemeSeLoHa) {
    Stato s = secondaPresa();
    EXPECT_EQ(carteGiocabili(s, 3), insieme({codice(2, 4), codice(2, 8)}));
    // Void in the suit led: every card held.
    s.Tavolo[2] = codice(3, 10);
    EXPECT_EQ(carteGiocabili(s, 3),
              insieme({codice(2, 4), codice(1, 1), codice(4, 3), codice(2, 8)}));
    // The seat that leads plays any card it holds, never a played one.
    s.Primo_Di_Mano = 3;
    EXPECT_EQ(carteGiocabili(s, 3).quante(), 4);
    EXPECT_FALSE(carteGiocabili(s, 3).contiene(codice(2, 7)));
}

struct CasoMossa {
    const char* nome;
    Mossa mossa;
    Rifiuto atteso;
};

class ControlloMossa : public ::testing::TestWithParam<CasoMossa> {};

TEST_P(ControlloMossa, RifiutaConLaRagione) {
    const CasoMossa& c = GetParam();
    Stato s = secondaPresa();
    const Stato prima = s;
    EXPECT_EQ(controllo(s, c.mossa), c.atteso);
    EXPECT_EQ(applicoMossa(s, c.mossa), c.atteso);
    if (c.atteso == Rifiuto::Nessuno) return;
    // A refused move changes nothing.
    EXPECT_EQ(s.Mani, prima.Mani);
    EXPECT_EQ(s.Tavolo, prima.Tavolo);
    EXPECT_EQ(s.Segnale, prima.Segnale);
    EXPECT_EQ(s.Memoria, prima.Memoria);
    EXPECT_EQ(s.Carta_Scelta, prima.Carta_Scelta);
    EXPECT_TRUE(s.Storia.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Mosse, ControlloMossa,
    ::testing::Values(
        CasoMossa{"Legale", {3, codice(2, 8), kNessuna}, Rifiuto::Nessuno},
        CasoMossa{"LegaleConBusso", {3, codice(2, 4), kBusso}, Rifiuto::Nessuno},
        CasoMossa{"FuoriTurno", {4, codice(2, 8), kNessuna}, Rifiuto::FuoriTurno},
        CasoMossa{"PostoInesistente", {0, codice(2, 8), kNessuna}, Rifiuto::FuoriTurno},
        CasoMossa{"CartaDiUnAltro", {3, codice(3, 5), kNessuna}, Rifiuto::NonInMano},
        CasoMossa{"CartaGiaGiocata", {3, codice(2, 7), kNessuna}, Rifiuto::NonInMano},
        CasoMossa{"NessunaCarta", {3, 0, kNessuna}, Rifiuto::NonInMano},
        CasoMossa{"NonRisponde", {3, codice(1, 1), kNessuna}, Rifiuto::NonRispondeAlSeme},
        CasoMossa{"ChiamataInesistente", {3, codice(2, 8), 4}, Rifiuto::ChiamataNonValida}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ApplicoMossa, LaCartaLasciaLaManoEVaInTavolaConLaChiamata) {
    Stato s = secondaPresa();
    ASSERT_EQ(applicoMossa(s, {3, codice(2, 8), kStriscio}), Rifiuto::Nessuno);
    EXPECT_EQ(s.Mani[3][5], codice(2, 8) + kGiocata);
    EXPECT_EQ(s.Memoria[3][2][8], ' ');
    EXPECT_EQ(s.Carta_Scelta, codice(2, 8));
    EXPECT_EQ(s.Posto_Scelto, 5);
    EXPECT_EQ(s.Tavolo[3], codice(2, 8));
    EXPECT_EQ(s.Segnale[3], kStriscio);
    ASSERT_EQ(s.Storia.size(), 1u);
    EXPECT_EQ(s.Storia[0].posto, 3);
    EXPECT_EQ(s.Storia[0].carta, codice(2, 8));
    EXPECT_EQ(s.Storia[0].segnale, kStriscio);
    // The same card again is no longer in the hand.
    EXPECT_EQ(controllo(s, {3, codice(2, 8), kNessuna}), Rifiuto::NonInMano);
}

TEST(ApplicoMossa, SenzaChiamateNelRegolamentoLaChiamataERifiutata) {
    Stato s = secondaPresa();
    s.Regole.chiamate = kChiamateDiNessuno;
    EXPECT_EQ(controllo(s, {3, codice(2, 8), kVolo}), Rifiuto::ChiamataNonValida);
    EXPECT_EQ(controllo(s, {3, codice(2, 8), kNessuna}), Rifiuto::Nessuno);
}

TEST(ApplicoMossa, DopoLUltimaPresaNessunoGioca) {
    Stato s = secondaPresa();
    s.Mano_Num = 11;
    EXPECT_EQ(controllo(s, {3, codice(2, 8), kNessuna}), Rifiuto::FuoriTurno);
}

}  // namespace
}  // namespace tressette
