// SPDX-License-Identifier: GPL-3.0-or-later
// The real program closed in the middle of a deal: at the next start it asks whether to resume
// the interrupted match, and the person's hand comes back as it was. After the question the
// window has the keyboard again, without a click.
#include <gtest/gtest.h>

#include <filesystem>

#include "real_window.h"

namespace tressette::xvfb {
namespace {

TEST(FinestraVera, ChiusaAMetaSmazzataLaPartitaRiprende) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneDiProva());
    p.avvia();
    Modello m =
        p.aspetta([](const Modello& m) { return m.c("dorsov").visibile && !m.c("testo").visibile; },
                  30, "il mazzo per il sorteggio");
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
    // The person leads the first trick: the deal is over and the match file written.
    m = p.aspetta([](const Modello& m) { return m.mano().size() == 10 && turnoDellaPersona(m); },
                  60, "la prima presa");
    const std::vector<int> mano = m.mano();
    ASSERT_EQ(p.chiudiFinestra(30), 0);
    ASSERT_TRUE(std::filesystem::exists(p.cartella / "partita.qdt"));

    std::filesystem::remove(p.cartella / "modello.txt");
    p.avvia();
    m = p.aspetta([](const Modello& m) { return m.messaggio.has_value(); }, 30, "la domanda");
    EXPECT_EQ(*m.messaggio, "Riprendere la partita interrotta?");
    p.tasto("Return");  // Si
    m = p.aspetta(
        [](const Modello& m) {
            return !m.messaggio && m.mano().size() == 10 && turnoDellaPersona(m);
        },
        30, "la mano ripresa");
    EXPECT_EQ(m.mano(), mano);
    EXPECT_FALSE(m.c("dorsov").visibile);
    // Alt+P opens the menu "Partita" (no window manager here gives the window its keyboard
    // back); Esc closes it, and then the arrows light a card.
    EXPECT_TRUE(m.attiva);
    p.tasto("alt+p");
    p.aspetta([](const Modello& m) { return m.tastiera == "menu"; }, 10, "il menu dal tasto");
    p.tasto("Escape");
    p.aspetta([](const Modello& m) { return m.tastieraAlTavolo(); }, 10, "la tastiera al tavolo");
    p.tasto("Right");
    p.aspetta([](const Modello& m) { return m.c("Evidenza").visibile; }, 10,
              "la carta illuminata con la freccia");
    EXPECT_EQ(p.chiudiFinestra(30), 0);
}

}  // namespace
}  // namespace tressette::xvfb
