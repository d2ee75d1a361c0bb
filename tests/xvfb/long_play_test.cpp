// SPDX-License-Identifier: GPL-3.0-or-later
// The real program after long play: two whole matches with the music on, at many times the
// game's pace, then the window closed. The time the close took is printed as a figure.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "real_window.h"

namespace tressette::xvfb {
namespace {

// Plays by polling: a pass of the loop takes a fresh model, finds which situation the game is in,
// performs one action and starts over. The situations are tried in a fixed order (message, score
// sheet, dealer draw, raised card, person's turn), so an open message is cleared before anything
// else is clicked. The counters partite and smazzate, the card attempt prova and the flag
// sulFoglio carry state from one pass to the next.
constexpr const char* kAccelerazione = "TRESSETTE_ACCELERA=25";
constexpr int kPartite = 2;

// The card must have an empty tag and lie within half a unit of (528, 373). The result points into
// m.controlli, so it has to be used before m is assigned again.
const ControlloVisto* cartaSollevata(const Modello& m) {
    for (const auto& [k, c] : m.controlli)
        if (c.nome == "carta" && c.tag.empty() && std::abs(c.left - 528) < 0.5 &&
            std::abs(c.top - 373) < 0.5)
            return &c;
    return nullptr;
}

// An item absent from the model counts as disabled.
bool abilitata(const Modello& m, const char* voce) {
    const VoceVista* v = m.voce(voce);
    return v && v->enabled;
}

TEST(LungoGioco, DuePartiteConLaMusicaPoiSiChiude) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneDiProva(101));
    // avvia copies ambiente when it starts the process, so this has to come first.
    p.ambiente.push_back(kAccelerazione);
    p.avvia();
    Modello m = p.aspetta([](const Modello& m) { return m.c("dorsov").visibile; }, 30, "il mazzo");
    int partite = 0, smazzate = 0;
    size_t prova = 0;
    bool sulFoglio = false;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(12);
    while (partite < kPartite) {
        ASSERT_LT(std::chrono::steady_clock::now(), limite) << "le partite non finiscono";
        m = p.aspetta([](const Modello&) { return true; }, 10, "il modello");
        if (m.messaggio) {
            p.tasto("Return");
            ++prova;
            p.aspetta([](const Modello& m) { return !m.messaggio; }, 10, "il messaggio chiuso");
            continue;
        }
        if (m.haTesto("SCORES")) {
            // The sheet can stay up for several passes; the flag makes it count as one deal.
            if (!sulFoglio) ++smazzate, sulFoglio = true;
            const bool fine = m.haTesto("GAME OVER");
            // The sheet can appear before its menu item is enabled. The pass is then repeated,
            // bounded by the deadline above.
            if (fine ? !abilitata(m, "menu_NewGame") : !abilitata(m, "continue")) continue;
            if (fine) ++partite;
            if (partite == kPartite) break;
            // "Continua" is the last item of the game's menu, "Nuova partita" the only one
            // enabled after the last deal.
            p.tasto("alt+p");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            p.tasto(fine ? "Down" : "Up");
            p.tasto("Return");
            // Clearing the flag with the sheet still shown would count the same deal twice.
            p.aspetta([](const Modello& m) { return !m.haTesto("SCORES"); }, 20,
                      "il foglio chiuso");
            sulFoglio = false;
            continue;
        }
        if (m.c("dorsov").visibile && m.mano().empty()) {
            p.click(m, 400, 300);  // the dealer draw
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        if (const ControlloVisto* c = cartaSollevata(m)) {
            p.click(m, c->left + 32, c->top + 50);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        const std::vector<int> carte = m.mano();
        if (turnoDellaPersona(m) && !carte.empty()) {
            // prova picks from the left and wraps round: with 10 cards, 0 takes the first; a
            // message answered after that click makes it 1, which takes the second.
            const int carta = carte[prova % carte.size()];
            const ControlloVisto& c = m.c("carta", carta);
            p.click(m, c.left + 12, c.top + 50);
            const auto dopo = p.forse(
                [&](const Modello& n) {
                    return n.c("carta", carta).tag != "jolly" || n.messaggio.has_value();
                },
                2);
            // A card that is still in the hand leaves the count as it is, so a message can move
            // the choice on.
            if (dopo && dopo->c("carta", carta).tag != "jolly") prova = 0;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    double ms = 0;
    EXPECT_EQ(p.chiudiFinestra(10, &ms), 0);
    std::printf("dopo %d partite (%d smazzate) con la musica: chiusura in %.0f ms\n", partite,
                smazzate, ms);
}

}  // namespace
}  // namespace tressette::xvfb
