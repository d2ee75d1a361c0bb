// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/rule_options.h"
#include "support/case_names.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Checks the score sheet and the end of a match without playing a card. SetUp loads a game and
// fixes the table's geometry, smazzata fills in one finished deal by hand, risultato is called
// once, and the tests then read texts, positions, colours and menu items back from the window.
// Card points are kept in thirds, 32 in a deal, while declarations, totals and the last trick
// count whole points. The deal number in the state must be right before smazzata runs, because the
// deal's score goes into that slot.
TRESSETTE_CASI_PER_NOME

// The score sheet drawn by risultato on a prepared state, without playing.
class FoglioPunti : public ::testing::Test {
  protected:
    // The coordinates expected in the tests are literal numbers that go with this centre and card
    // size, so a change here means working them out again.
    void SetUp() override {
        partita.g.Form_Load();
        Vista& v = partita.g.v;
        v.Centro_X = 400, v.Centro_Y = 300, v.Larg_Carta = 64, v.Alt_Carta = 102;
        partita.g.s.Smazzata = 1;
    }
    // Sets the current deal: pair A's card thirds (pair B has the rest of 32), who took the last
    // trick, declaration points, and the totals before the deal.
    void smazzata(int terziA, int ultima, int accusoA, int accusoB, int totaleA, int totaleB) {
        Stato& s = partita.g.s;
        s.Punti_Accuso = {0, static_cast<uint8_t>(accusoA), static_cast<uint8_t>(accusoB), 0, 0};
        // Index 0 is unused, since pairs are numbered 1 and 2. Pair B gets whatever is left of 32,
        // so 10 thirds for A leave 22 for B.
        s.Punti_Carte = {0, terziA, 32 - terziA};
        // The slot counts thirds, so whole declaration points are multiplied by 3: 16 thirds and 3
        // declared points give 16 + 9 = 25. The last trick's point is not added here; risultato
        // finds its taker through Turno.
        s.puntiSmazzata(1, s.Smazzata) = terziA + accusoA * 3;
        s.puntiSmazzata(2, s.Smazzata) = 32 - terziA + accusoB * 3;
        s.Totali = {0, static_cast<uint8_t>(totaleA), static_cast<uint8_t>(totaleB)};
        s.Turno = static_cast<uint8_t>(ultima);
    }
    PartitaHeadless partita;
};

TEST_F(FoglioPunti, PrimaSmazzataTestiEPosizioni) {
    smazzata(16, 1, 0, 3, 0, 0);
    partita.g.punteggi.risultato();
    const FinestraDelGioco& f = partita.f;
    ASSERT_EQ(testi(f, "SCORES").size(), 1u);
    EXPECT_DOUBLE_EQ(testi(f, "SCORES")[0].x1, 349);
    EXPECT_DOUBLE_EQ(testi(f, "SCORES")[0].y1, 55);
    EXPECT_EQ(testi(f, "SCORES")[0].colore, (Colore{128, 0, 0}));
    ASSERT_EQ(testi(f, "Tu-Carla").size(), 1u);
    EXPECT_DOUBLE_EQ(testi(f, "Tu-Carla")[0].x1, 190);
    EXPECT_DOUBLE_EQ(testi(f, "Bruno-Dario")[0].x1, 465);
    // The current deal in dark red (first deal of the match): 5 card points, the last trick,
    // the declarations, for both pairs.
    const auto punti = testi(f, "Points =  5");
    ASSERT_EQ(punti.size(), 2u);
    EXPECT_DOUBLE_EQ(punti[0].x1, 190);
    EXPECT_DOUBLE_EQ(punti[1].x1, 465);
    EXPECT_EQ(punti[0].colore, (Colore{128, 0, 0}));
    EXPECT_EQ(testi(f, "+1 ult.mano").size(), 1u);
    EXPECT_EQ(testi(f, "+ 0 di accuso").size(), 1u);
    EXPECT_EQ(testi(f, "+ 3 di accuso").size(), 1u);
    // Pair A has 16 / 3 = 5 whole points plus the last trick, 6 in all; pair B has 5 plus 3
    // declared, 8 in all.
    EXPECT_EQ(testi(f, "Total   =  6").size(), 1u);
    EXPECT_EQ(testi(f, "Total   =  8").size(), 1u);
    EXPECT_TRUE(testi(f, "GAME OVER").empty());
    // Rows with a deal number belong to earlier deals, and the first deal has none.
    EXPECT_TRUE(testi(f, " 1^ Game").empty());
    const MenuDelGioco& m = f.menu();
    EXPECT_TRUE(m.enabled(Voce::continue_));
    EXPECT_TRUE(m.enabled(Voce::menu_replay));
    EXPECT_FALSE(m.enabled(Voce::menu_NewGame));
}

// Shown from seat 2, the pair of the seat at the bottom writes in the left column.
TEST_F(FoglioPunti, VistoDalPosto2LaSuaCoppiaASinistra) {
    partita.g.v.Posto_Finestra = 2;
    smazzata(16, 1, 0, 3, 0, 0);
    partita.g.punteggi.risultato();
    const FinestraDelGioco& f = partita.f;
    ASSERT_EQ(testi(f, "Bruno-Dario").size(), 1u);
    EXPECT_DOUBLE_EQ(testi(f, "Bruno-Dario")[0].x1, 190);
    EXPECT_DOUBLE_EQ(testi(f, "Tu-Carla")[0].x1, 465);
    ASSERT_EQ(testi(f, "Total   =  8").size(), 1u);
    EXPECT_DOUBLE_EQ(testi(f, "Total   =  8")[0].x1, 190);
    EXPECT_DOUBLE_EQ(testi(f, "Total   =  6")[0].x1, 465);
    // Only the columns swap with the seat: both totals stay on the same row.
    EXPECT_DOUBLE_EQ(testi(f, "Total   =  6")[0].y1, testi(f, "Total   =  8")[0].y1);
}
TEST_F(FoglioPunti, TerzaSmazzataRigheDellePrecedenti) {
    Stato& s = partita.g.s;
    // This has to come before smazzata, which would otherwise write the current deal over the
    // first one's slot.
    s.Smazzata = 3;
    // Earlier deals are stored in thirds too. Their points add up to the totals passed below: 7 +
    // 2 = 9 and 4 + 9 = 13.
    s.puntiSmazzata(1, 1) = 7 * 3, s.puntiSmazzata(2, 1) = 4 * 3;
    s.puntiSmazzata(1, 2) = 2 * 3, s.puntiSmazzata(2, 2) = 9 * 3;
    smazzata(10, 2, 0, 0, 9, 13);
    partita.g.punteggi.risultato();
    const FinestraDelGioco& f = partita.f;
    ASSERT_EQ(testi(f, " 1^ Game").size(), 1u);
    ASSERT_EQ(testi(f, " 2^ Game").size(), 1u);
    const double riga1 = testi(f, " 1^ Game")[0].y1, riga2 = testi(f, " 2^ Game")[0].y1;
    EXPECT_GT(riga2, riga1);
    EXPECT_DOUBLE_EQ(testi(f, " 1^ Game")[0].x1, 349);
    // The current deal also gives pair B 7 points (22 thirds), so index 0 relies on the earlier
    // deals being drawn first.
    EXPECT_EQ(testi(f, "Points =  7")[0].y1, testi(f, "Points =  4")[0].y1);
    EXPECT_GT(testi(f, "Points =  7")[0].y1, riga1);
    EXPECT_EQ(testi(f, "Points =  7")[0].colore, (Colore{192, 0, 0}));
    // The current deal's line is red, after the earlier deals.
    EXPECT_EQ(testi(f, "Points =  3")[0].colore, (Colore{192, 0, 0}));
    EXPECT_GT(testi(f, "Points =  3")[0].y1, riga2);
    // Pair A goes from 9 to 12 with 10 thirds; pair B from 13 to 21 with 7 points and the last
    // trick.
    EXPECT_EQ(testi(f, "Total   =  12").size(), 1u);
    EXPECT_EQ(testi(f, "Total   =  21").size(), 1u);
}

struct CasoFine {
    const char* nome;
    int punteggio;                         // 0: to 21, 1: to 31
    int terziA, ultima, totaleA, totaleB;  // before the deal
    bool finita;
};

class FinePartita : public FoglioPunti, public ::testing::WithParamInterface<CasoFine> {};

TEST_P(FinePartita, SoloConTotaliDiversiOltreLaMeta) {
    const CasoFine& c = GetParam();
    partita.g.s.Punteggio_Scelto = static_cast<uint8_t>(c.punteggio);
    // The option is set first, so that the match's rules take the target under test.
    seguoLeOpzioni(partita.g.s);
    smazzata(c.terziA, c.ultima, 0, 0, c.totaleA, c.totaleB);
    partita.g.punteggi.risultato();
    const MenuDelGioco& m = partita.f.menu();
    EXPECT_EQ(testi(partita.f, "GAME OVER").size(), c.finita ? 1u : 0u);
    EXPECT_EQ(m.enabled(Voce::continue_), !c.finita);
    if (c.finita) {
        const Disegno d = testi(partita.f, "GAME OVER")[0];
        EXPECT_DOUBLE_EQ(d.x1, 290);
        EXPECT_DOUBLE_EQ(d.y1, 337.5);
        EXPECT_DOUBLE_EQ(d.punti, 16);
        EXPECT_TRUE(m.enabled(Voce::menu_NewGame));
        EXPECT_TRUE(m.enabled(Voce::menu_call));
        EXPECT_TRUE(m.enabled(Voce::menu_score));
        EXPECT_TRUE(m.enabled(Voce::menu_livello));
        // The totals are back at zero once risultato has closed a match, so the final score can't
        // be read from the state afterwards.
        EXPECT_EQ(partita.g.s.Totali[1], 0);
        EXPECT_EQ(partita.g.s.Totali[2], 0);
    } else {
        EXPECT_TRUE(m.enabled(Voce::menu_replay));
    }
}

// A match ends when a pair has reached the target and the totals differ. 25 + 5 + 1 = 31 is enough
// for a target of 31, while 24 + 5 + 1 = 30 is not, and 16 + 5 against 15 + 5 + 1 is a tie at 21
// that keeps the match open.
INSTANTIATE_TEST_SUITE_P(Mete, FinePartita,
                         ::testing::Values(
                             // 16 and 16 thirds: 5 and 5 points, plus the last trick.
                             CasoFine{"VentunoPari", 0, 16, 2, 16, 15,
                                      false},  // 21 to 21: no winner yet
                             CasoFine{"VentiquattroVentitre", 0, 16, 1, 18, 18, true},  // 24 to 23
                             CasoFine{"TrentaDodiciATrentuno", 1, 16, 1, 24, 6, false},
                             CasoFine{"TrentunoATrentuno", 1, 16, 1, 25, 6, true}),
                         [](const auto& info) { return info.param.nome; });

}  // namespace
}  // namespace tressette::prova
