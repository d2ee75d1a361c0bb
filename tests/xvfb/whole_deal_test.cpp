// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server, played with real mouse clicks: the dealer draw, the deal
// and a whole deal to its score sheet, then the window closed as a window manager closes it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "real_window.h"

namespace tressette::xvfb {
namespace {

// The person's card waiting at the lift point for a call.
const ControlloVisto* cartaSollevata(const Modello& m) {
    for (const auto& [k, c] : m.controlli)
        if (c.nome == "carta" && c.tag.empty() && std::abs(c.left - 528) < 0.5 &&
            std::abs(c.top - 373) < 0.5)
            return &c;
    return nullptr;
}

TEST(FinestraVera, SorteggioDistribuzioneEUnaSmazzataConClickVeri) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneDiProva());
    p.avvia();
    Modello m =
        p.aspetta([](const Modello& m) { return m.c("dorsov").visibile && !m.c("testo").visibile; },
                  30, "il mazzo per il sorteggio");
    EXPECT_EQ(m.voce("menu_game")->caption, "&Partita       ");
    // Four real clicks on the deck draw one card for each seat.
    for (int i = 1; i <= 4; ++i) {
        p.click(m, 400, 300);
        m = p.aspetta(
            [i](const Modello& m) {
                int sulTavolo = 0;
                for (const auto& [k, c] : m.controlli)
                    if (c.nome == "carta" && c.indice > 0 && c.left < 800 && c.top < 600)
                        ++sulTavolo;
                return sulTavolo >= i || m.mano().size() > 0;
            },
            20, "la carta pescata");
    }
    // The deal: the person's ten cards face up in a fan along the bottom.
    m = p.aspetta([](const Modello& m) { return m.mano().size() == 10 && !m.c("dorsov").visibile; },
                  60, "la distribuzione");
    const std::vector<int> mano = m.mano();
    for (size_t i = 0; i < mano.size(); ++i) {
        const ControlloVisto& c = m.c("carta", mano[i]);
        EXPECT_NEAR(c.left, 220.8 + 32 * static_cast<double>(i), 1e-3);
        EXPECT_NEAR(c.top, 478, 1e-3);
    }

    // Play the deal: the leftmost card that is accepted, without calls.
    size_t prova = 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(6);
    while (true) {
        ASSERT_LT(std::chrono::steady_clock::now(), limite) << "la smazzata non finisce";
        m = p.aspetta([](const Modello&) { return true; }, 10, "il modello");
        if (m.haTesto("SCORES")) break;
        if (m.messaggio) {
            EXPECT_EQ(m.messaggio->rfind("You have ", 0), 0u) << *m.messaggio;
            p.tasto("Return");
            ++prova;
            p.aspetta([](const Modello& m) { return !m.messaggio; }, 10,
                      "la chiusura del messaggio");
            continue;
        }
        if (const ControlloVisto* c = cartaSollevata(m)) {
            p.click(m, c->left + 32, c->top + 50);
            p.aspetta(
                [&](const Modello& n) {
                    return cartaSollevata(n) == nullptr || n.haTesto("SCORES");
                },
                20, "la carta sul tavolo");
            continue;
        }
        const std::vector<int> carte = m.mano();
        if (turnoDellaPersona(m) && !carte.empty()) {
            const int carta = carte[prova % carte.size()];
            const ControlloVisto& c = m.c("carta", carta);
            p.click(m, c.left + 12, c.top + 50);
            // A click outside the person's turn is ignored: then the same card is tried again.
            const auto dopo = p.forse(
                [&](const Modello& n) {
                    return n.c("carta", carta).tag != "jolly" || n.messaggio || n.haTesto("SCORES");
                },
                3);
            if (dopo && dopo->c("carta", carta).tag != "jolly") prova = 0;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The score sheet and the choices between deals.
    EXPECT_TRUE(m.haTesto("Tu-Carla"));
    EXPECT_TRUE(m.haTesto("Bruno-Dario"));
    EXPECT_TRUE(m.mano().empty());
    EXPECT_TRUE(m.voce("continue") && m.voce("continue")->enabled);

    EXPECT_EQ(p.chiudiFinestra(10), 0);
}

}  // namespace
}  // namespace tressette::xvfb
