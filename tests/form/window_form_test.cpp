// SPDX-License-Identifier: GPL-3.0-or-later
// The window built from its tables of controls and menu items: every control at its own slot
// under its own name, an index outside a kind's range refused, and a window translated into a
// language exactly the window built in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "form/window_form.h"
#include "platform/headless/headless_platform.h"
#include "view/model_text.h"

namespace tressette {
namespace {

TEST(FinestraDelGioco, OgniControlloAlSuoPostoColSuoNome) {
    const MisureFisse misure;
    const FinestraDelGioco f(misure);
    ASSERT_EQ(static_cast<int>(f.controlli().size()), kSlotControlli);
    for (int slot = 0; slot < kSlotControlli; ++slot) {
        const Rif r = FinestraDelGioco::rif(slot);
        SCOPED_TRACE(std::string(scheda(r.ctl).nome) + " " + std::to_string(r.indice));
        EXPECT_EQ(FinestraDelGioco::slot(r), slot);
        EXPECT_EQ(f.controlli()[slot].nome, scheda(r.ctl).nome);
        EXPECT_EQ(f.controlli()[slot].indice, r.indice);
    }
    // Each slot once in the stacking order, the clock's lines at the back.
    std::vector<int> ordine = f.ordine();
    EXPECT_EQ(ordine[0], FinestraDelGioco::slot({Ctl::Line1}));
    EXPECT_EQ(ordine[1], FinestraDelGioco::slot({Ctl::Line2}));
    std::sort(ordine.begin(), ordine.end());
    for (int slot = 0; slot < kSlotControlli; ++slot) EXPECT_EQ(ordine[slot], slot);
    // The name editor's boxes after the first wait to be made as copies of it.
    EXPECT_TRUE(f.esiste({Ctl::TxtPlayer, 1}));
    EXPECT_FALSE(f.esiste({Ctl::TxtPlayer, 2}));
    EXPECT_FALSE(f.esiste({Ctl::TxtPlayer, kPosti}));
}

TEST(FinestraDelGioco, UnIndiceFuoriDalSuoIntervalloERifiutato) {
    for (Rif r : {carta(-1), carta(kCarte + 1), Rif{Ctl::TxtPlayer, 0}, Rif{Ctl::TxtAccuso, 0},
                  Rif{Ctl::TxtAccuso, kPosti + 1}, Rif{Ctl::dorsov, 1}, Rif{Ctl::CMDAzzera, -1}}) {
        EXPECT_THROW(FinestraDelGioco::slot(r), std::out_of_range)
            << scheda(r.ctl).nome << " " << r.indice;
    }
    EXPECT_THROW(FinestraDelGioco::rif(-1), std::out_of_range);
    EXPECT_THROW(FinestraDelGioco::rif(kSlotControlli), std::out_of_range);
}

// Every text the window gives itself, the menus' captions included, follows the language chosen
// later as it follows the one it is built in; the menus' order and names stay.
TEST(FinestraDelGioco, TradottaComeCostruitaInQuellaLingua) {
    const MisureFisse misure;
    for (Lingua prima : {Lingua::Italiano, Lingua::English}) {
        const Lingua dopo = prima == Lingua::Italiano ? Lingua::English : Lingua::Italiano;
        FinestraDelGioco tradotta(misure, prima);
        tradotta.lingua(dopo);
        const FinestraDelGioco costruita(misure, dopo);
        EXPECT_EQ(testoModello(tradotta.finestra()), testoModello(costruita.finestra()));
        EXPECT_NE(testoModello(tradotta.finestra()),
                  testoModello(FinestraDelGioco(misure, prima).finestra()));
    }
}

}  // namespace
}  // namespace tressette
