// SPDX-License-Identifier: GPL-3.0-or-later
// The real program played with the keyboard alone, in a window of 800 x 600 pixels: the dealer
// draw with Invio, every card with the arrows and Invio, every lead's call with a letter, every
// pause hurried with the space bar, the last trick opened with U and closed with Esc, and the deal
// reviewed at its end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "real_window.h"

namespace tressette::xvfb {
namespace {

// The person's card waiting at the lift point for a call.
bool cartaInAttesa(const Modello& m) {
    for (const auto& [k, c] : m.controlli)
        if (c.nome == "carta" && c.tag.empty() && std::abs(c.left - 528) < 0.5 &&
            std::abs(c.top - 373) < 0.5)
            return true;
    return false;
}

int carteSulTavolo(const Modello& m) {
    int n = 0;
    for (const auto& [k, c] : m.controlli)
        if (c.nome == "carta" && c.indice > 0 && c.visibile && c.left < 800 && c.top < 478 &&
            c.tag.empty())
            ++n;
    return n;
}

TEST(Tastiera, UnaSmazzataInteraConITastiSoli) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneDiProva());
    p.avvia();
    Modello m =
        p.aspetta([](const Modello& m) { return m.c("dorsov").visibile && !m.c("testo").visibile; },
                  30, "il mazzo per il sorteggio");
    p.dimensiona(800, 600);
    p.aspetta([](const Modello& m) { return m.larghezza == 800; }, 10, "la finestra piccola");
    const auto inizio = std::chrono::steady_clock::now();
    // Invio draws a card for each seat.
    m = p.aspetta(
        [&](const Modello& m) {
            if (m.mano().size() == 10) return true;
            p.tasto("Return");
            return false;
        },
        60, "la distribuzione");

    bool ultimaPresaVista = false;
    int giocate = 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (true) {
        ASSERT_LT(std::chrono::steady_clock::now(), limite) << "la smazzata non finisce";
        m = p.aspetta([](const Modello&) { return true; }, 10, "il modello");
        if (m.haTesto("SCORES")) break;
        ASSERT_FALSE(m.messaggio) << *m.messaggio;  // the keys never try a card not allowed
        if (cartaInAttesa(m)) {
            p.tasto(giocate % 2 ? "b" : "n");
            p.aspetta([](const Modello& m) { return !cartaInAttesa(m); }, 10, "la chiamata");
            continue;
        }
        if (turnoDellaPersona(m) && !m.mano().empty()) {
            const size_t prima = m.mano().size();
            if (!ultimaPresaVista && prima <= 8) {
                // The last trick over the table, then Esc: the table as it was.
                p.tasto("u");
                const Modello vista = p.aspetta(
                    [](const Modello& m) { return m.c("Avviso").visibile; }, 10, "l'ultima presa");
                EXPECT_TRUE(vista.c("Evidenza").visibile);
                EXPECT_GE(carteSulTavolo(vista), 4);
                p.tasto("Escape");
                p.aspetta([](const Modello& m) { return !m.c("Avviso").visibile; }, 10,
                          "la chiusura dell'ultima presa");
                ultimaPresaVista = true;
            }
            // The label may still be white for a moment after the card has gone.
            p.tasto("Right");
            if (!p.forse([](const Modello& m) { return m.c("Evidenza").visibile; }, 3)) continue;
            p.tasto("Return");
            if (p.forse([&](const Modello& m) { return m.mano().size() < prima; }, 5)) ++giocate;
            continue;
        }
        p.tasto("space");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    std::printf("una smazzata con i tasti, le pause affrettate: %.1f s\n", secondi);
    EXPECT_EQ(giocate, 10);
    EXPECT_TRUE(ultimaPresaVista);
    EXPECT_TRUE(m.mano().empty());

    // The review of the deal: R opens it over the score sheet, the arrows step through it, Esc
    // closes it and the score sheet is back.
    p.tasto("r");
    p.aspetta([](const Modello& m) { return m.c("Avanti").visibile; }, 10, "la revisione");
    for (int i = 0; i < 6; ++i) p.tasto("Right");
    const Modello rivista = p.aspetta(
        [](const Modello& m) { return m.haTesto("Mano 2, carta 2 di 4"); }, 20, "la sesta carta");
    EXPECT_FALSE(rivista.haTesto("SCORES"));
    if (const char* cartella = std::getenv("TRESSETTE_SCREENSHOTS"))
        std::system(
            ("import -window root -crop 800x600+0+0 " + std::string(cartella) + "/revisione.png")
                .c_str());
    p.tasto("Escape");
    m = p.aspetta([](const Modello& m) { return !m.c("Avanti").visibile; }, 10,
                  "la chiusura della revisione");
    EXPECT_TRUE(m.haTesto("SCORES"));
    EXPECT_EQ(p.chiudiFinestra(10), 0);
}

}  // namespace
}  // namespace tressette::xvfb
