// SPDX-License-Identifier: GPL-3.0-or-later
// The text boxes, list and button over the table follow the model and report the person's
// input as events.
#include "platform/qt/control_widgets.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>

#include "platform/qt/table_widget.h"
#include "qt_platform_fixture.h"

namespace tressette {
namespace {

// Checks the widgets laid over the table in both directions: what the model holds must show on
// screen, and typing or clicking must come back as queued events. A test changes the model through
// f, calls mostra to bring the widgets up to date, then finds a widget by its reference and
// inspects it or sends it input. Since mostra leaves the queue alone, a test decides when the game
// takes an event, by a single pop or by presi. The typing test uses this to act out a game that
// lags behind the keyboard.
class ControlWidgetsTest : public QtPlatformTest {
  protected:
    // The slot number computed here is the same one an event carries in controllo, so the tests
    // compare events against slot() of the same reference.
    QWidget* widget(Rif r) { return p->tavolo().controlli().widget(FinestraDelGioco::slot(r)); }

    // Shows the model's state without letting the game take any queued event.
    void mostra() {
        p->aggiornaVista();
        QElapsedTimer t;
        t.start();
        // Keeps Qt running for 40 ms and updates the view on each turn, so that work Qt has posted
        // for later, such as showing or laying out a widget, is done before the checks. The
        // fixture's pompa would not do here, because it takes the events.
        while (t.elapsed() < 40) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            p->aggiornaVista();
        }
    }
    std::vector<Evento> presi() {
        std::vector<Evento> v;
        // Pops straight from the queue without waiting or running Qt, so the result holds just
        // what was queued before the call, oldest first.
        Evento e;
        while (p->coda().pop(e)) v.push_back(e);
        return v;
    }
    void digita(QWidget* w, const QString& testo) {
        for (QChar c : testo) {
            // The key code is 0 because the text box inserts the event's text. sendEvent delivers
            // at once, so each character has been handled before the next one is sent.
            QKeyEvent giu(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &giu);
        }
    }
};

TEST_F(ControlWidgetsTest, APanelShowsWhatTheModelSays) {
    const Rif accuso{Ctl::TxtAccuso, 2};
    f.muovi(accuso, 120, 80);
    // The model's line break is a carriage return and a line feed; the box is expected to hold a
    // single line feed.
    f.testo(accuso, "Tre assi\r\nNapoletana");
    f.visibile(accuso, true);
    mostra();
    auto* box = qobject_cast<QTextEdit*>(widget(accuso));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Tre assi\nNapoletana"));

    // Its place and its font follow the table's scale.
    const TableWidget& t = p->tavolo();
    const QRectF atteso = t.rettangolo(f.c(accuso));
    // The box's corner is mapped into the table's coordinates, because its own position is
    // relative to its direct parent. The checks allow one pixel for rounding to whole pixels.
    const QRect vero(box->mapTo(&t, QPoint(0, 0)), box->size());
    EXPECT_LE(std::abs(vero.left() - atteso.left()), 1.0);
    EXPECT_LE(std::abs(vero.top() - atteso.top()), 1.0);
    EXPECT_LE(std::abs(vero.width() - atteso.width()), 1.0);
    // The model gives the font size in points: kUnitaPerPunto turns it into table units and the
    // scale turns those into screen pixels.
    const double pixel = f.c(accuso).punti * kUnitaPerPunto * t.geometria().scala;
    EXPECT_LE(std::abs(QFontInfo(box->font()).pixelSize() - pixel), 1.0);

    f.visibile(accuso, false);
    mostra();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(ControlWidgetsTest, AControlOffTheTableIsNotSeen) {
    f.muovi({Ctl::Text4}, kFuoriTavolo, 100);
    f.visibile({Ctl::Text4}, true);
    mostra();
    QWidget* w = widget({Ctl::Text4});
    ASSERT_NE(w, nullptr);
    // The control is marked visible in the model, so what hides it is its position alone: its
    // rectangle must lie wholly outside its parent's.
    EXPECT_FALSE(w->parentWidget()->rect().intersects(w->geometry()));
}

TEST_F(ControlWidgetsTest, TypingIsQueuedAndNotUndoneByOlderText) {
    const Rif nome{Ctl::TxtPlayer, 1};
    f.testo(nome, "Anna");
    f.visibile(nome, true);
    mostra();
    auto* riga = qobject_cast<QLineEdit*>(widget(nome));
    ASSERT_NE(riga, nullptr);
    riga->setFocus();
    // Puts the cursor at the end without selecting, so that the typed characters are appended to
    // "Anna" and replace nothing.
    riga->end(false);
    digita(riga, QStringLiteral("XY"));
    EXPECT_EQ(riga->text(), QStringLiteral("AnnaXY"));

    // The game takes the first keystroke and writes it back while the second still waits.
    Evento e;
    ASSERT_TRUE(p->coda().pop(e));
    EXPECT_EQ(e.tipo, Evento::Tipo::TestoCambiato);
    EXPECT_EQ(e.controllo, FinestraDelGioco::slot(nome));
    // Each event carries the whole text as it stood after its own keystroke: "AnnaX" here, while
    // "AnnaXY" still waits in the queue.
    EXPECT_EQ(e.testo, "AnnaX");
    f.testo(nome, e.testo);
    mostra();
    // The model now says "AnnaX" but the box must keep "AnnaXY"; writing the older text back would
    // swallow the Y the person has already typed.
    EXPECT_EQ(riga->text(), QStringLiteral("AnnaXY"));

    ASSERT_TRUE(p->coda().pop(e));
    EXPECT_EQ(e.testo, "AnnaXY");
    f.testo(nome, e.testo);
    mostra();
    EXPECT_EQ(riga->text(), QStringLiteral("AnnaXY"));

    // A text the game sets of its own is shown.
    f.testo(nome, "Bruno");
    mostra();
    EXPECT_EQ(riga->text(), QStringLiteral("Bruno"));
    // At most seven characters.
    riga->end(false);
    digita(riga, QStringLiteral("1234567"));
    // "Bruno" takes five of the seven places, so of the seven digits typed just 1 and 2 get in.
    EXPECT_EQ(riga->text(), QStringLiteral("Bruno12"));
}

TEST_F(ControlWidgetsTest, ClicksOnPanelListAndButtonAreEvents) {
    f.muovi({Ctl::Text2}, 100, 100);
    f.testo({Ctl::Text2}, "Regole");
    f.visibile({Ctl::Text2}, true);
    f.muovi({Ctl::List1}, 500, 100);
    f.visibile({Ctl::List1}, true);
    f.muovi({Ctl::CMDNames}, 500, 300);
    f.visibile({Ctl::CMDNames}, true);
    mostra();
    // Discards whatever the set-up left in the queue, so that v[0] below is the first click.
    presi();

    auto* pannello = qobject_cast<QTextEdit*>(widget({Ctl::Text2}));
    ASSERT_NE(pannello, nullptr);
    const QPointF dentro(10, 10);
    QMouseEvent giu(QEvent::MouseButtonPress, dentro, pannello->viewport()->mapToGlobal(dentro),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent su(QEvent::MouseButtonRelease, dentro, pannello->viewport()->mapToGlobal(dentro),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Press and release go to the viewport, the child of a Qt scroll area that receives the mouse,
    // and the positions are in its coordinates.
    QCoreApplication::sendEvent(pannello->viewport(), &giu);
    QCoreApplication::sendEvent(pannello->viewport(), &su);

    auto* lista = qobject_cast<QListWidget*>(widget({Ctl::List1}));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->item(2)->text(), QStringLiteral("Busso"));
    // Takes the centre of the third entry from the list itself, so the click lands on it at
    // whatever scale and font are in use.
    const QPointF voce = lista->visualItemRect(lista->item(2)).center();
    QMouseEvent lgiu(QEvent::MouseButtonPress, voce, lista->viewport()->mapToGlobal(voce),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent lsu(QEvent::MouseButtonRelease, voce, lista->viewport()->mapToGlobal(voce),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lista->viewport(), &lgiu);
    QCoreApplication::sendEvent(lista->viewport(), &lsu);

    auto* bottone = qobject_cast<QPushButton*>(widget({Ctl::CMDNames}));
    ASSERT_NE(bottone, nullptr);
    EXPECT_EQ(bottone->text(), QStringLiteral("OK"));
    bottone->click();

    const auto v = presi();
    // Five actions were sent (two presses, two releases and a button click) but three events are
    // expected: a press with its release counts once.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].tipo, Evento::Tipo::Click);
    EXPECT_EQ(v[0].controllo, FinestraDelGioco::slot({Ctl::Text2}));
    EXPECT_EQ(v[1].tipo, Evento::Tipo::SceltaLista);
    EXPECT_EQ(v[1].controllo, FinestraDelGioco::slot({Ctl::List1}));
    EXPECT_EQ(v[1].indice, 2);
    EXPECT_EQ(v[2].tipo, Evento::Tipo::Click);
    EXPECT_EQ(v[2].controllo, FinestraDelGioco::slot({Ctl::CMDNames}));
}

}  // namespace
}  // namespace tressette
