// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window from every kind of wait of the game ends the program at once, with exit
// code 0 and the settings file whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "real_window.h"

namespace tressette::xvfb {
namespace {

// Each test hands chiudiDurante a function that brings the program to one kind of wait.
// chiudiDurante starts a fresh Programma, waits for its menus, runs that function, closes the
// window and checks the exit code and the settings file. The functions pass the latest Modello on
// through a reference, because clicks are computed from its geometry. sorteggio reaches the dealer
// draw, and alTurnoDellaPersona builds on it to reach the person's first turn.
bool fileIntero(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string t = s.str();
    int righe = 0;
    for (size_t i = t.find("\r\n"); i != std::string::npos; i = t.find("\r\n", i + 2)) ++righe;
    // The settings written by configurazioneDiProva have 50 lines: 9 of options and names, 40
    // cards and one more. The range leaves room for up to four further lines, and the final \r\n
    // shows that the last line was not cut short.
    return righe >= 50 && righe <= 54 && t.size() >= 2 && t.substr(t.size() - 2) == "\r\n";
}

// Brings the program to a wait, closes the window and reports how long the end took.
void chiudiDurante(const char* attesa, const std::function<void(Programma&, Modello&)>& arriva,
                   const std::string& configurazione = configurazioneDiProva()) {
    Programma p(TRESSETTE_BUILD_DIR, configurazione);
    p.avvia();
    Modello m = p.aspetta([](const Modello& m) { return m.voce("menu_game") != nullptr; }, 30,
                          "la finestra");
    arriva(p, m);
    double ms = 0;
    const int codice = p.chiudiFinestra(10, &ms);
    std::printf("chiusura durante %s: finito %.0f ms dopo la richiesta\n", attesa, ms);
    EXPECT_EQ(codice, 0) << attesa;
    // This must be read while p is in scope, since its destructor deletes the folder.
    EXPECT_TRUE(fileIntero(p.cartella / "config.qdt")) << attesa;
}

void sorteggio(Programma& p, Modello& m) {
    m = p.aspetta([](const Modello& m) { return m.c("dorsov").visibile && !m.c("testo").visibile; },
                  30, "il sorteggio");
}

void alTurnoDellaPersona(Programma& p, Modello& m) {
    sorteggio(p, m);
    // One click for each of the four cards of the draw, with a pause after each; the wait below
    // then allows for the deal.
    for (int i = 0; i < 4; ++i) {
        p.click(m, 400, 300);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    m = p.aspetta(
        [](const Modello& m) {
            // The last "Tu" in the dump decides, and an earlier one is not looked at. Ten cards in
            // hand mean that the person has not played yet.
            for (auto it = m.testi.rbegin(); it != m.testi.rend(); ++it)
                if (it->testo == "Tu") return it->colore == "#ffffff" && m.mano().size() == 10;
            return false;
        },
        60, "il turno della persona");
}

TEST(Chiusura, DuranteLaPausa) {
    // At the slowest speed the title stays six seconds: long enough to be seen on a busy machine.
    std::string lenta = configurazioneDiProva();
    // Replaces the first line, up to its \r\n, so " 3 " becomes " 1 " and the other lines keep
    // their places.
    lenta.replace(0, lenta.find("\r\n"), " 1 ");
    chiudiDurante(
        "la pausa del titolo",
        [](Programma& p, Modello& m) {
            m = p.aspetta([](const Modello& m) { return m.c("testo").visibile; }, 30, "il titolo");
        },
        lenta);
}

TEST(Chiusura, AspettandoLaCartaDellaPersona) {
    chiudiDurante("la carta della persona", alTurnoDellaPersona);
}

TEST(Chiusura, AspettandoLaChiamata) {
    chiudiDurante("la lista delle chiamate", [](Programma& p, Modello& m) {
        alTurnoDellaPersona(p, m);
        // mano() is sorted from left to right, so this is the leftmost card. c is used before m is
        // replaced by the next snapshot.
        const ControlloVisto& c = m.c("carta", m.mano().front());
        p.click(m, c.left + 12, c.top + 50);
        m = p.aspetta([](const Modello& m) { return m.c("List1").left == 2600; }, 20,
                      "la carta sollevata");
        // The lifted card has lost its hand tag and rests at top 373. Button 3 on it opens the
        // list of calls, where a left click would play it without one.
        for (const auto& [k, x] : m.controlli) {
            if (x.nome == "carta" && x.tag.empty() && std::abs(x.top - 373) < 0.5)
                p.click(m, x.left + 32, x.top + 50, 3);
        }
        // List1 is parked at 2600, off the table, until it opens; a left below 800 means that it
        // is in view.
        m = p.aspetta([](const Modello& m) { return m.c("List1").left < 800; }, 20,
                      "la lista aperta");
    });
}

TEST(Chiusura, ConUnMessaggioAperto) {
    chiudiDurante("una finestra di messaggio", [](Programma& p, Modello& m) {
        sorteggio(p, m);
        p.tasto("alt+h");
        m = p.aspetta([](const Modello& m) { return m.messaggio.has_value(); }, 20, "l'aiuto");
    });
}

TEST(Chiusura, ConINomiDeiGiocatoriAperti) {
    chiudiDurante("l'editor dei nomi", [](Programma& p, Modello& m) {
        sorteggio(p, m);
        p.tasto("alt+o");
        // Gives the menu time to open, so that the next key picks an entry in it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        p.tasto("n");
        m = p.aspetta([](const Modello& m) { return m.c("CMDNames").visibile; }, 20, "l'editor");
    });
}

TEST(Chiusura, ConLeRegoleCheTengonoLaPresa) {
    chiudiDurante("le regole aperte a fine presa", [](Programma& p, Modello& m) {
        alTurnoDellaPersona(p, m);
        // The person leads and goes on without a call (a click on a card closes the rules, so
        // they are opened after); the others answer and the trick then waits for the rules.
        const ControlloVisto& c = m.c("carta", m.mano().front());
        p.click(m, c.left + 12, c.top + 50);
        m = p.aspetta([](const Modello& m) { return m.c("List1").left == 2600; }, 20,
                      "la carta sollevata");
        for (const auto& [k, x] : m.controlli)
            if (x.nome == "carta" && x.tag.empty() && std::abs(x.top - 373) < 0.5)
                p.click(m, x.left + 32, x.top + 50);
        p.tasto("alt+r");
        m = p.aspetta([](const Modello& m) { return m.c("Text2").visibile; }, 20, "le regole");
        // Counts the cards lying around the middle of the table, which leaves out the hand and the
        // gathered cards at 1500.
        auto presa = [](const Modello& m) {
            int sulTavolo = 0;
            for (const auto& [k, x] : m.controlli)
                if (x.nome == "carta" && x.indice > 0 && x.left > 300 && x.left < 500 &&
                    x.top > 150 && x.top < 450)
                    ++sulTavolo;
            return sulTavolo;
        };
        m = p.aspetta([&](const Modello& m) { return presa(m) == 4; }, 30, "la presa sul tavolo");
        // Well past the pause: the four cards are still there, held by the open rules.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const Modello dopo = *p.leggi();
        EXPECT_TRUE(dopo.c("Text2").visibile);
        EXPECT_EQ(presa(dopo), 4);
    });
}

TEST(Chiusura, ConLaMusica) {
    chiudiDurante("un brano di musica", [](Programma& p, Modello& m) {
        sorteggio(p, m);
        p.tasto("alt+m");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        p.tasto("Down");
        p.tasto("Down");
        p.tasto("Down");
        p.tasto("Return");
        // Any checked song will do: the test needs music playing, not a particular piece.
        m = p.aspetta(
            [](const Modello& m) {
                for (const VoceVista& v : m.menu)
                    if (v.voce == "canzoni" && v.checked) return true;
                return false;
            },
            20, "il brano");
    });
}

}  // namespace
}  // namespace tressette::xvfb
