// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar mirrors the menu model; choosing an item is an event and nothing more.
#include "platform/qt/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt_platform_fixture.h"

namespace tressette {
namespace {

// Checks the menu bar against the menu model in both directions. Model changes go through f.menu()
// and reach the Qt actions when pompa runs the platform; triggering an action queues an event,
// which presi reads back without running the pump. The tests find an action by its place in the
// model, so the bar and the model must number their items alike. A choice alone must not change a
// mark: the mark moves when the model does.
class MenuBarTest : public QtPlatformTest {
  protected:
    // The model turns an item and its index into a position in its flat list, and the bar gives
    // the action at that position. For items that come in numbered groups, such as velocita_gioco,
    // the index picks one of the group.
    QAction* azione(Voce v, int indice = 0) {
        return p->barraMenu().azione(f.menu().posizione(v, indice));
    }
    std::vector<Evento> presi() {
        std::vector<Evento> v;
        Evento e;
        while (p->coda().pop(e)) v.push_back(e);
        return v;
    }
};

TEST_F(MenuBarTest, CaptionsAndShapeFollowTheModel) {
    const auto& voci = f.menu().voci();
    // The list is flat: submenu items stand in it beside the menus on the bar, and one position
    // serves both the model's entry and its action.
    for (size_t i = 0; i < voci.size(); ++i) {
        EXPECT_EQ(p->barraMenu().azione(static_cast<int>(i))->text().toStdString(), voci[i].caption)
            << "item " << i;
    }
    EXPECT_EQ(azione(Voce::menu_game)->text(), QStringLiteral("&Partita       "));
    // The bar holds the menus and the commands in the model's order.
    const QList<QAction*> barra = p->finestraQt().menuBar()->actions();
    ASSERT_EQ(barra.size(), 10);
    EXPECT_EQ(barra[0], azione(Voce::menu_game));
    EXPECT_NE(barra[0]->menu(), nullptr);
    EXPECT_EQ(barra[1], azione(Voce::menu_rules));
    EXPECT_EQ(barra[1]->menu(), nullptr);  // a command on the bar
    EXPECT_EQ(barra[2], azione(Voce::menu_statistiche));
    EXPECT_EQ(barra[9], azione(Voce::menu_quit));
    // A submenu inside a menu.
    QMenu* opzioni = azione(Voce::menu_opzioni)->menu();
    ASSERT_NE(opzioni, nullptr);
    EXPECT_TRUE(opzioni->actions().contains(azione(Voce::game_rate)));
    // Two levels down: game_rate sits in the options menu and is itself a menu holding the speeds.
    EXPECT_TRUE(
        azione(Voce::game_rate)->menu()->actions().contains(azione(Voce::velocita_gioco, 3)));
}

TEST_F(MenuBarTest, MarksAndEnabledStatesAreTheModels) {
    MenuDelGioco& m = f.menu();
    m.checked(Voce::velocita_gioco, 2, true);
    m.enabled(Voce::continue_, 0, false);
    m.caption(Voce::canzoni, 1, "Brano uno");
    // The bar is brought into line while the pump runs, so the checks must come after it. The
    // events it returns are not needed here.
    pompa(20);
    EXPECT_TRUE(azione(Voce::velocita_gioco, 2)->isChecked());
    EXPECT_FALSE(azione(Voce::velocita_gioco, 1)->isChecked());
    EXPECT_FALSE(azione(Voce::continue_)->isEnabled());
    EXPECT_TRUE(azione(Voce::menu_replay)->isEnabled());
    EXPECT_EQ(azione(Voce::canzoni, 1)->text(), QStringLiteral("Brano uno"));

    // Choosing queues the choice; the marks stay as the model has them.
    azione(Voce::velocita_gioco, 1)->trigger();
    // One choice falls on an unmarked item and one on the marked item. Qt flips a checkable action
    // when it is triggered, so without a correction item 1 would gain a mark and item 2 would lose
    // its own.
    azione(Voce::velocita_gioco, 2)->trigger();
    const auto v = presi();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::Menu);
    // The event carries the item as a plain id; daId turns it back into a Voce, and indice tells
    // the items of one group apart.
    EXPECT_EQ(MenuDelGioco::daId(v[0].voce), Voce::velocita_gioco);
    EXPECT_EQ(v[0].indice, 1);
    EXPECT_EQ(v[1].indice, 2);
    EXPECT_FALSE(azione(Voce::velocita_gioco, 1)->isChecked());
    EXPECT_TRUE(azione(Voce::velocita_gioco, 2)->isChecked());

    // The game moves the mark.
    m.checked(Voce::velocita_gioco, 2, false);
    m.checked(Voce::velocita_gioco, 1, true);
    pompa(20);
    EXPECT_TRUE(azione(Voce::velocita_gioco, 1)->isChecked());
    EXPECT_FALSE(azione(Voce::velocita_gioco, 2)->isChecked());

    // A command on the bar is chosen the same way.
    azione(Voce::menu_quit)->trigger();
    const auto w = presi();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(MenuDelGioco::daId(w[0].voce), Voce::menu_quit);
}

TEST_F(MenuBarTest, ItemsAddedAtRunTimeAppear) {
    MenuDelGioco& m = f.menu();
    const int musica = m.posizione(Voce::menu_music);
    m.caption(Voce::canzoni, 1, "Uno");
    // The last argument is the position of the parent menu, taken before the item is added.
    m.aggiungi(Voce::canzoni, 2, "Due", musica);
    m.checked(Voce::canzoni, 2, true);
    pompa(20);
    QMenu* menu = azione(Voce::menu_music)->menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> voci = menu->actions();
    // The new item comes last, at index 3 of four, with the caption and mark it was given before
    // the bar was updated.
    ASSERT_EQ(voci.size(), 4);
    EXPECT_EQ(voci[3]->text(), QStringLiteral("Due"));
    EXPECT_TRUE(voci[3]->isChecked());
    voci[3]->trigger();
    const auto v = presi();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(MenuDelGioco::daId(v[0].voce), Voce::canzoni);
    EXPECT_EQ(v[0].indice, 2);
}

// At the smallest window the bar shows every item, in both languages: the captions' padding
// spaces give way, the model's captions stay as the catalogue has them. A wide window shows
// the model's captions exactly.
TEST_F(MenuBarTest, EveryItemStaysOnTheBarAtTheSmallestWindow) {
    for (const Lingua lingua : {Lingua::Italiano, Lingua::English}) {
        f.lingua(lingua);
        for (const int larghezza : {1600, 800}) {
            p->finestraQt().resize(larghezza, 600);
            pompa(50);
            const QMenuBar* barra = p->finestraQt().menuBar();
            const int destra = barra->mapToGlobal(QPoint(barra->width(), 0)).x();
            const auto mostrate = p->barraMenu().mostrate();
            ASSERT_EQ(mostrate.size(), 10u);
            size_t k = 0;
            for (const VoceMenu& v : f.menu().voci()) {
                if (v.genitore >= 0) continue;
                const MenuBarSync::VoceMostrata& m = mostrate[k++];
                const std::string mostrata = m.caption.toStdString();
                const std::string dove = v.caption + " at " + std::to_string(larghezza);
                EXPECT_TRUE(m.sullaBarra) << dove;
                EXPECT_LE(m.posto.right(), destra) << dove;
                // The model's caption, short of some of its trailing spaces at most.
                EXPECT_EQ(v.caption.rfind(mostrata, 0), 0u) << dove;
                EXPECT_EQ(v.caption.find_first_not_of(' ', mostrata.size()), std::string::npos)
                    << dove;
                if (larghezza == 1600) {
                    EXPECT_EQ(mostrata, v.caption);
                }
            }
        }
    }
    f.lingua(Lingua::Italiano);
    EXPECT_EQ(f.menu().voci()[static_cast<size_t>(f.menu().posizione(Voce::menu_game))].caption,
              "&Partita       ");
    EXPECT_EQ(f.menu().voci()[static_cast<size_t>(f.menu().posizione(Voce::Help))].caption,
              "&Help            ");
}

TEST_F(MenuBarTest, OpeningAMenuIsAnEvent) {
    // Empties the queue first, so that the single event counted below can come from the opening
    // alone.
    presi();
    QMenu* menu = azione(Voce::menu_music)->menu();
    ASSERT_NE(menu, nullptr);
    // popup returns at once, where exec would block until the menu closed. Closing the menu must
    // add no event of its own, hence the size of 1.
    menu->popup(QPoint(0, 0));
    menu->close();
    const auto v = presi();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::MenuAperto);
    EXPECT_EQ(MenuDelGioco::daId(v[0].voce), Voce::menu_music);
}

}  // namespace
}  // namespace tressette
