// SPDX-License-Identifier: GPL-3.0-or-later
// The generic window model's bookkeeping: menu items found by their number, and the drawing
// surface keeping only what can be seen.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "view/window_model.h"

namespace tressette {
namespace {

TEST(Menu, OgniVoceTrovataPerNumeroEIndice) {
    Menu m;
    const int barra = m.aggiungi(3, 0, "Partita", -1, "partita");
    m.aggiungi(7, 0, "Nuova", barra, "nuova");
    m.aggiungi(9, 2, "Veloce", barra, "veloce");
    m.aggiungi(9, 0, "Lenta", barra, "lenta");
    m.aggiungi(7, 0, "Doppia", barra, "doppia");  // the same item twice: the first counts
    m.aggiungi(-4, 1, "Fuori", barra, "fuori");
    EXPECT_EQ(m.posizione(3), 0);
    EXPECT_EQ(m.posizione(7), 1);
    EXPECT_EQ(m.posizione(9, 2), 2);
    EXPECT_EQ(m.posizione(9, 0), 3);
    EXPECT_EQ(m.posizione(9, 1), -1);
    EXPECT_EQ(m.posizione(-4, 1), 5);
    EXPECT_EQ(m.posizione(40), -1);
    EXPECT_EQ(m.voce(7).caption, "Nuova");

    // An item removed: the ones after it move up, and are found there.
    m.rimuovi(9, 2);
    EXPECT_EQ(m.posizione(9, 2), -1);
    EXPECT_EQ(m.posizione(9, 0), 2);
    EXPECT_EQ(m.posizione(7), 1);
    EXPECT_EQ(m.posizione(-4, 1), 4);
    m.rimuovi(7, 0);
    EXPECT_EQ(m.voce(7).caption, "Doppia");
    EXPECT_FALSE(m.esiste(9, 2));
}

// A filled rectangle drops what lies wholly inside it, and a text written again at its place
// takes the old one's place in the list; everything else keeps its order.
TEST(Superficie, IlRettangoloPienoTogliCioCheCopre) {
    MisureFisse misure;
    Superficie s(misure);
    s.linea(0, 0, 500, 500, {1, 1, 1});  // crosses the rectangle: stays
    s.posizione(20, 20);
    s.scrivi("A", false);  // inside: goes
    s.posizione(300, 20);
    s.scrivi("B", false);                   // outside: stays
    s.dipingi(Immagine{}, 30, 30, 10, 10);  // inside: goes
    s.posizione(300, 20);
    s.scrivi("B", false);  // written again: the first "B" goes
    s.rettangoloPieno(10, 10, 100, 100, {0, 128, 0});
    const std::vector<Disegno>& e = s.elenco();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].tipo, Disegno::Tipo::Linea);
    EXPECT_EQ(e[1].testo, "B");
    EXPECT_EQ(e[2].tipo, Disegno::Tipo::RettangoloPieno);
    // The text written again is again the only one at its place.
    s.posizione(300, 20);
    s.scrivi("B", false);
    ASSERT_EQ(s.elenco().size(), 3u);
    EXPECT_EQ(s.elenco()[2].testo, "B");
}

}  // namespace
}  // namespace tressette
