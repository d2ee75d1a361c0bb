// SPDX-License-Identifier: GPL-3.0-or-later
// The keys go back to the table after every box, panel, editor and menu of the real window: keys
// typed after each of them reach the game, and a hidden name box never takes them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "real_window.h"

namespace tressette::xvfb {
namespace {

// The deck's first cards: two Re for seats 2 and 3, a tie, then a round that gives seat 4 the Re,
// so that the person leads the first trick.
const std::vector<int> kPareggioPoiQuarto = {10, 20, 5, 6, 24, 25, 30, 26};

int carteSulTavolo(const Modello& m) {
    int n = 0;
    for (const auto& [k, c] : m.controlli)
        if (c.nome == "carta" && c.indice > 0 && c.left < 800 && c.top < 600) ++n;
    return n;
}

bool sorteggio(const Modello& m) {
    return m.c("dorsov").visibile && !m.c("testo").visibile;
}

// Line n (from 1) of a file with \r\n line ends.
std::string riga(const std::filesystem::path& file, int n) {
    std::ifstream in(file, std::ios::binary);
    std::string r;
    for (int i = 0; i < n && std::getline(in, r); ++i) {
    }
    if (!r.empty() && r.back() == '\r') r.pop_back();
    return r;
}

void clickSu(Programma& p, const Modello& m, const ControlloVisto& c) {
    p.click(m, c.left + c.width / 2, c.top + c.height / 2);
}

// Draws one card with Invio and waits until the table shows n drawn cards (or a box).
Modello pesca(Programma& p, int n) {
    p.tasto("Return");
    return p.aspetta(
        [n](const Modello& m) { return carteSulTavolo(m) >= n || m.messaggio.has_value(); }, 10,
        "la carta pescata con Invio");
}

TEST(Tastiera, TornaAlTavoloDopoEditorMenuBoxEPannelli) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneConMazzo(kPareggioPoiQuarto));
    p.avvia();
    Modello m = p.aspetta(sorteggio, 30, "il sorteggio");
    EXPECT_TRUE(m.tastieraAlTavolo()) << m.tastiera;

    // The names editor from its menu, by the keys; a name typed into its fourth box.
    p.tasto("alt+o");
    p.tasto("n");
    m = p.aspetta([](const Modello& m) { return m.c("CMDNames").visibile; }, 10,
                  "l'editor dei nomi");
    clickSu(p, m, m.c("TxtPlayer", 4));
    p.aspetta([](const Modello& m) { return m.tastiera == "TxtPlayer:4"; }, 10,
              "il quarto nome preso dalla tastiera");
    p.tasto("ctrl+a");
    p.scrivi("Ugo");
    m = p.aspetta([](const Modello& m) { return m.c("TxtPlayer", 4).testo == "Ugo"; }, 10,
                  "il nome scritto");
    clickSu(p, m, m.c("CMDNames"));
    m = p.aspetta([](const Modello& m) { return !m.c("CMDNames").visibile; }, 10,
                  "la chiusura dell'editor");
    // What is typed next reaches the table, not the hidden box: the letters change no name and
    // Invio draws the first card.
    p.scrivi("xyzh");
    m = pesca(p, 1);
    EXPECT_EQ(m.c("TxtPlayer", 4).testo, "Ugo");
    EXPECT_TRUE(m.tastieraAlTavolo()) << m.tastiera;

    // A menu used with the keys: Opzioni, Punteggio, "a 31" (the settings are written again).
    p.tasto("alt+o");
    p.tasto("p");
    p.tasto("Down");
    p.tasto("Return");
    m = p.aspetta(
        [](const Modello& m) {
            return m.voce("menu_punti", 1) && m.voce("menu_punti", 1)->checked &&
                   m.tastiera != "menu";
        },
        10, "la meta a 31");
    EXPECT_TRUE(m.tastieraAlTavolo()) << m.tastiera;
    EXPECT_EQ(riga(p.cartella / "config.qdt", 5), "Ugo");
    // Invio draws on: the two Re tie and "Ripetere, prego" asks for another round; Invio answers
    // it, and Invio draws the new round.
    for (int i = 2; i <= 4 && !m.messaggio; ++i) m = pesca(p, i);
    m = p.aspetta([](const Modello& m) { return m.messaggio.has_value(); }, 10, "il pareggio");
    EXPECT_EQ(*m.messaggio, "Ripetere, prego");
    p.tasto("Return");
    m = p.aspetta([](const Modello& m) { return !m.messaggio && carteSulTavolo(m) == 0; }, 10,
                  "la chiusura del messaggio");
    for (int i = 1; i <= 4; ++i) m = pesca(p, i);
    m = p.aspetta([](const Modello& m) { return m.mano().size() == 10 && turnoDellaPersona(m); },
                  60, "la prima presa");

    // A panel: the rules from their command on the bar, closed with Esc.
    p.tasto("alt+r");
    p.aspetta([](const Modello& m) { return m.c("Text2").visibile; }, 10, "le regole");
    p.tasto("Escape");
    m = p.aspetta([](const Modello& m) { return !m.c("Text2").visibile; }, 10,
                  "la chiusura delle regole con Esc");
    // The information panel the same way.
    p.tasto("alt+i");
    p.aspetta([](const Modello& m) { return m.c("Text4").visibile; }, 10, "le informazioni");
    p.tasto("Escape");
    m = p.aspetta([](const Modello& m) { return !m.c("Text4").visibile; }, 10,
                  "la chiusura delle informazioni con Esc");
    // A menu opened with the mouse and closed with Esc, then one opened by its key and closed
    // with Esc: each time the bar lets the keys go with its menu.
    const VoceDellaBarra* partita = m.voceDellaBarra("&Partita       ");
    ASSERT_NE(partita, nullptr);
    // A click a few milliseconds after a panel hides may not reach the bar, as no person could
    // click: leave the window a moment, as a person would.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    p.clickSulloSchermo(partita->x + partita->w / 2, partita->y + partita->h / 2);
    p.aspetta([](const Modello& m) { return m.tastiera == "menu"; }, 10, "il menu aperto");
    p.tasto("Escape");
    p.aspetta([](const Modello& m) { return m.tastieraAlTavolo(); }, 10, "la tastiera al tavolo");
    p.tasto("alt+p");
    p.aspetta([](const Modello& m) { return m.tastiera == "menu"; }, 10, "il menu dal tasto");
    p.tasto("Escape");
    // H is the hint, not the menu "Help".
    p.tasto("h");
    m = p.aspetta(
        [](const Modello& m) { return m.c("Avviso").visibile || m.messaggio.has_value(); }, 20,
        "il suggerimento");
    ASSERT_FALSE(m.messaggio) << *m.messaggio;
    EXPECT_EQ(m.c("Avviso").testo.rfind("Suggerimento: ", 0), 0u) << m.c("Avviso").testo;
    EXPECT_TRUE(m.tastieraAlTavolo()) << m.tastiera;

    // A box opened by its key and closed with Invio; then the arrows light a card.
    p.tasto("alt+h");
    m = p.aspetta([](const Modello& m) { return m.messaggio.has_value(); }, 10, "l'aiuto");
    p.tasto("Return");
    p.aspetta([](const Modello& m) { return !m.messaggio; }, 10, "la chiusura dell'aiuto");
    p.tasto("Right");
    m = p.aspetta([](const Modello& m) { return m.c("Evidenza").visibile; }, 10,
                  "la carta illuminata con la freccia");
    EXPECT_TRUE(m.tastieraAlTavolo()) << m.tastiera;
    EXPECT_EQ(p.chiudiFinestra(10), 0);
}

// "Azzera" asks before emptying the record, and Invio answers No: nothing is emptied or written.
// The other button does empty it. After each answer Esc closes the panel from the table.
TEST(Tastiera, AzzeraChiedeConNoComeRispostaDiInvio) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneDiProva());
    p.avvia();
    Modello m = p.aspetta(sorteggio, 30, "il sorteggio");
    const std::filesystem::path registro = p.cartella / "statistiche.qdt";
    ASSERT_FALSE(std::filesystem::exists(registro));
    for (const bool conferma : {false, true}) {
        const VoceDellaBarra* voce = m.voceDellaBarra("S&tatistiche");
        ASSERT_NE(voce, nullptr);
        p.clickSulloSchermo(voce->x + voce->w / 2, voce->y + voce->h / 2);
        m = p.aspetta([](const Modello& m) { return m.c("CMDAzzera").visibile; }, 10,
                      "il pannello delle statistiche");
        clickSu(p, m, m.c("CMDAzzera"));
        m = p.aspetta([](const Modello& m) { return m.messaggio.has_value(); }, 10, "la domanda");
        EXPECT_EQ(*m.messaggio, "Cancellare tutte le statistiche?");
        if (conferma) p.tasto("Tab");  // to the other button
        p.tasto("Return");
        m = p.aspetta([](const Modello& m) { return !m.messaggio && m.tastieraAlTavolo(); }, 10,
                      "la risposta");
        p.tasto("Escape");
        m = p.aspetta([](const Modello& m) { return !m.c("CMDAzzera").visibile; }, 10,
                      "la chiusura del pannello con Esc");
        // The answer was handled before the key that followed it.
        EXPECT_EQ(std::filesystem::exists(registro), conferma);
    }
    EXPECT_EQ(p.chiudiFinestra(10), 0);
}

}  // namespace
}  // namespace tressette::xvfb
