// SPDX-License-Identifier: GPL-3.0-or-later
// The real window at 800 x 600 pixels, in each language: every item of the menu bar is on the
// bar (none behind its "»" button) and within the window, its caption the model's short of some
// padding spaces at most, and the model keeps the catalogue's captions exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../support/case_names.h"
#include "real_window.h"

namespace tressette::xvfb {
namespace {

TRESSETTE_CASI_PER_NOME

struct CasoLingua {
    const char* nome;
    int lingua;
    const char* partita;  // the model's caption of the first menu
};

class FinestraPiccola : public ::testing::TestWithParam<CasoLingua> {};

TEST_P(FinestraPiccola, LaBarraMostraOgniVoce) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneConMazzo({4, 5, 10, 6}, GetParam().lingua));
    p.avvia();
    p.aspetta([](const Modello& m) { return m.c("dorsov").visibile && !m.c("testo").visibile; }, 30,
              "il sorteggio");
    p.dimensiona(800, 600);
    // The bar fits its captions once it has its new width.
    const auto piccola = [](const Modello& m) {
        if (m.larghezza != 800 || m.barra.size() != 10) return false;
        for (const VoceDellaBarra& v : m.barra)
            if (!v.sullaBarra) return false;
        return true;
    };
    const std::optional<Modello> vista = p.forse(piccola, 10);
    const Modello m = vista ? *vista : p.aspetta([](const Modello&) { return true; }, 10, "");
    EXPECT_TRUE(vista) << "una voce resta dietro »";
    ASSERT_EQ(m.barra.size(), 10u);
    EXPECT_EQ(m.voce("menu_game")->caption, GetParam().partita);
    // The bar's items are the model's items on the bar, in its order.
    std::vector<std::string> delModello;
    for (const VoceVista& v : m.menu)
        if (v.genitore < 0) delModello.push_back(v.caption);
    ASSERT_EQ(delModello.size(), m.barra.size());
    for (size_t i = 0; i < m.barra.size(); ++i) {
        const std::string& mostrata = m.barra[i].caption;
        EXPECT_LE(m.barra[i].x + m.barra[i].w, m.X + 800) << mostrata;
        // The model's caption, short of some of its trailing spaces at most.
        EXPECT_EQ(delModello[i].rfind(mostrata, 0), 0u) << mostrata;
        EXPECT_EQ(delModello[i].find_first_not_of(' ', mostrata.size()), std::string::npos)
            << mostrata;
    }
    if (const char* cartella = std::getenv("TRESSETTE_SCREENSHOTS"))
        std::system(("import -window root -crop 800x600+0+0 " + std::string(cartella) +
                     "/finestra_800x600_" + GetParam().nome + ".png")
                        .c_str());
    EXPECT_EQ(p.chiudiFinestra(10), 0);
}

INSTANTIATE_TEST_SUITE_P(Lingue, FinestraPiccola,
                         ::testing::Values(CasoLingua{"italiano", 0, "&Partita       "},
                                           CasoLingua{"english", 1, "&Game          "}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace tressette::xvfb
