// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "form/texts.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Drives the rules panel, the information panel and the help box through a headless match, and
// checks the wording of their texts. The fixture loads the form once for each test; an action then
// goes through fai, which runs the pending events before the panels' visibility is read. The
// message box test works differently: MsgBox waits while a scripted person opens a second box and
// answers both. The last test needs no match and reads the Italian texts directly.
class Pannelli : public ::testing::Test {
  protected:
    void SetUp() override { partita.g.Form_Load(); }
    // Handlers may only be queued by the action, so the queue is run here; a check made without it
    // could see the state from before the action.
    void fai(std::function<void()> azione) {
        azione();
        partita.g.eventi.runPendingEvents();
    }
    // Text2 holds the rules and Text4 the information. Both helpers read the form afresh at each
    // call.
    bool regole() const { return partita.f.c(Ctl::Text2).visibile; }
    bool info() const { return partita.f.c(Ctl::Text4).visibile; }
    PartitaHeadless partita;
};

TEST_F(Pannelli, RegoleEInformazioni) {
    // The same menu entry opens the panel and, chosen again, closes it.
    fai([&] { partita.p.scegli(Voce::menu_rules); });
    EXPECT_TRUE(regole());
    fai([&] { partita.p.scegli(Voce::menu_rules); });
    EXPECT_FALSE(regole());
    // Info hides the rules and shows itself; again, it hides itself.
    fai([&] { partita.p.scegli(Voce::menu_rules); });
    fai([&] { partita.p.scegli(Voce::menu_about); });
    EXPECT_FALSE(regole());
    EXPECT_TRUE(info());
    fai([&] { partita.p.scegli(Voce::menu_about); });
    EXPECT_FALSE(info());
}

TEST_F(Pannelli, UnClickLiChiude) {
    // Shows both panels directly on the form, because the information entry of the menu hides the
    // rules and could not leave both open.
    auto apri = [&] {
        partita.f.visibile({Ctl::Text2}, true);
        partita.f.visibile({Ctl::Text4}, true);
    };
    apri();
    // A click on a panel closes that one alone, while a press on the table or on a card, tried
    // further down, closes both.
    fai([&] { partita.p.clickPannello(Ctl::Text2); });
    EXPECT_FALSE(regole());
    EXPECT_TRUE(info());
    fai([&] { partita.p.clickPannello(Ctl::Text4); });
    EXPECT_FALSE(info());
    apri();
    fai([&] { partita.p.premiTavolo(); });
    EXPECT_FALSE(regole());
    EXPECT_FALSE(info());
    apri();
    fai([&] { partita.p.clickCarta(12, 1); });  // a click on a card too
    EXPECT_FALSE(regole());
    EXPECT_FALSE(info());
    apri();
    fai([&] { partita.p.scegli(Voce::menu_card_rustle, 1); });  // the effects option hides the info
    EXPECT_TRUE(regole());
    EXPECT_FALSE(info());
}

TEST_F(Pannelli, Aiuto) {
    fai([&] { partita.p.scegli(Voce::Help); });
    // Each recorded message is a pair: the text first, the title second.
    ASSERT_EQ(partita.p.messaggi.size(), 1u);
    EXPECT_EQ(partita.p.messaggi[0].second, "HELP TRESSETTE");
    std::vector<std::string> righe;
    std::istringstream in(partita.p.messaggi[0].first);
    for (std::string r; std::getline(in, r);) righe.push_back(r);
    // Empty lines count too, so the indexes below are line positions in the whole text.
    ASSERT_EQ(righe.size(), 20u);
    EXPECT_EQ(righe[0], "        ACCUSO");
    EXPECT_EQ(righe[2], "3 assi o 3 due o 3 tre (tra parentesi il seme mancante):       - 3 punti");
    EXPECT_EQ(righe[3], "");
    EXPECT_EQ(righe[5], "'4 due' significa che un giocatore dichiara di avere 4 due.    - 4 punti");
    EXPECT_EQ(righe[8],
              "'Napoletana a ....' . Un giocatore dichiara di avere un asso, un due ed un tre ");
    // The label is 18 characters long, and the 63 spaces after it put the dash in column 82.
    EXPECT_EQ(righe[9], "dello stesso seme:" + std::string(63, ' ') + "- 3 punti");
    EXPECT_EQ(righe[11], "        DICHIARAZIONI");
    EXPECT_EQ(righe[15],
              "Un giocatore chiede al partner di giocare la carta più alta dello stesso seme ");
    EXPECT_EQ(righe[19], "di quella giocata.");
}

// A box opened while another box waits (the help chosen behind an open box) returns only when its
// own box closes, whichever box the person closes first.
TEST_F(Pannelli, OgniMessaggioHaLaSuaRisposta) {
    // Without this the boxes would be answered at once and could never be open together.
    partita.p.rispostaAutomatica = false;
    int passo = 0;
    // Called at each wait; passo selects the step and grows every time, so its final value tells
    // how often the person was asked.
    partita.p.persona([&] {
        switch (passo++) {
            case 0:
                partita.p.scegli(Voce::Help);  // the help's box opens over the first one
                return true;
            case 1:
            case 2:
                partita.p.rispondi(1);  // closes the box shown first, then the help
                return true;
            // Reached only if the person is asked a fourth time, which the check that passo is 3
            // rules out.
            default:
                return false;
        }
    });
    // Does not return until its own box has been answered, and the 1 it gives back is the answer
    // passed to rispondi.
    EXPECT_EQ(partita.g.eventi.MsgBox("primo", testo(Lingua::Italiano, Testo::TitoloMessaggi)), 1);
    EXPECT_EQ(passo, 3);
    EXPECT_FALSE(partita.p.messaggioAperto());
    // Messages are recorded in the order they open, so the help is second even though it opened
    // while the first was waiting.
    ASSERT_EQ(partita.p.messaggi.size(), 2u);
    EXPECT_EQ(partita.p.messaggi[1].second, "HELP TRESSETTE");
}

TEST(Testi, RegoleEInformazioni) {
    const std::string regole = testo(Lingua::Italiano, Testo::TestoRegole);
    // Seven paragraphs separated by empty lines.
    size_t paragrafi = 1;
    // Starts from 1 because six separators divide seven paragraphs. Moving on by 2 steps over the
    // pair just found, so it is not counted again.
    for (size_t i = regole.find("\n\n"); i != std::string::npos; i = regole.find("\n\n", i + 2))
        ++paragrafi;
    EXPECT_EQ(paragrafi, 7u);
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(regole.rfind("Il \"Tressette\"", 0), 0u);
    for (const char* parola : {"Come si gioca", "Il Calcolo dei punti", "Napoletana", "Liscio",
                               "Busso", "Striscio", "accusare", "21", "31", "Mazziere"})
        EXPECT_NE(regole.find(parola), std::string::npos) << parola;
    std::vector<std::string> righe;
    std::istringstream in(testoInformazioni(Lingua::Italiano));
    for (std::string r; std::getline(in, r);) righe.push_back(r);
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_NE(righe[0].find(kVersione), std::string::npos);
    // The expected line is 51 characters long: 16 spaces, the 16 of the words and 19 more spaces.
    // The trailing ones count in the comparison.
    std::string centrata(16, ' ');
    centrata.append("Carte napoletane").append(19, ' ');
    EXPECT_EQ(righe[1], centrata);
    EXPECT_EQ(righe[2], std::string(20, '-'));
}

}  // namespace
}  // namespace tressette::prova
