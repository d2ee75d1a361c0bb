// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: the answer arrives through the pump, one box at a time, the window's input is
// held while a box is open, and closing the window still reaches the game.
#include "platform/qt/message_boxes.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/table_widget.h"
#include "qt_platform_fixture.h"

namespace tressette {
namespace {

// Checks the message boxes through the events the game receives. A test opens a box with an id,
// presses one of its buttons directly, then runs the pump with pompa or attendiEvento and looks
// for the MessaggioChiuso event carrying the same id. This count by kind lets the tests ignore
// other events the pump happens to return. Boxes share one queue of requests, so the order of
// opening decides both what is shown and the order of the answers.
long conta(const std::vector<Evento>& v, Evento::Tipo t) {
    return std::count_if(v.begin(), v.end(), [t](const Evento& e) { return e.tipo == t; });
}

// The click takes effect before this returns, and the answer then waits for the pump. A failed
// assertion here leaves this helper alone; the calling test goes on.
void premiOk(QMessageBox* box) {
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Ok)->click();
}

TEST_F(QtPlatformTest, TheAnswerArrivesAsOne) {
    p->apriMessaggio("Ripetere,\r\nprego", "Tressette", 7);
    QMessageBox* box = p->messaggi().box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tressette"));
    EXPECT_EQ(box->text(), QStringLiteral("Ripetere,\nprego"));
    // Pumping by itself must not produce an answer: the box stays open until a button is pressed.
    EXPECT_EQ(conta(pompa(30), Evento::Tipo::MessaggioChiuso), 0);

    premiOk(box);
    const auto risposta = attendiEvento(Evento::Tipo::MessaggioChiuso);
    ASSERT_TRUE(risposta);
    // The OK box answers 1, and the id given on opening comes back so the game can match the
    // answer to its request.
    EXPECT_EQ(risposta->indice, 1);
    EXPECT_EQ(risposta->id, 7);
    EXPECT_FALSE(box->isVisible());
}

// A question shows its two captions and answers by the button pressed; the OK box that follows
// has its one button again.
TEST_F(QtPlatformTest, AQuestionAnswersYesOrNo) {
    for (const bool si : {false, true}) {
        p->apriDomanda("Riprendere?", "Tressette", 3, "Si", "No", Predefinita::Si);
        QMessageBox* box = p->messaggi().box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->button(QMessageBox::Ok), nullptr);
        QAbstractButton* scelto = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QString::fromLatin1(si ? "Si" : "No")) scelto = b;
        ASSERT_NE(scelto, nullptr);
        EXPECT_EQ(box->buttons().size(), 2);
        scelto->click();
        const auto risposta = attendiEvento(Evento::Tipo::MessaggioChiuso);
        ASSERT_TRUE(risposta);
        EXPECT_EQ(risposta->indice, si ? kRispostaSi : kRispostaNo);
        EXPECT_EQ(risposta->id, 3);
    }
    p->apriMessaggio("Fatto", "Tressette", 4);
    ASSERT_NE(p->messaggi().box(), nullptr);
    EXPECT_EQ(p->messaggi().box()->buttons().size(), 1);
    premiOk(p->messaggi().box());
}

// Invio answers a question with its default button, the one the game names; a question that
// follows another has its own default.
TEST_F(QtPlatformTest, InvioGivesTheDefaultAnswer) {
    for (const Predefinita predefinita : {Predefinita::No, Predefinita::Si, Predefinita::No}) {
        p->apriDomanda("Cancellare?", "Tressette", 5, "Si", "No", predefinita);
        QMessageBox* box = p->messaggi().box();
        ASSERT_NE(box, nullptr);
        const QString atteso = predefinita == Predefinita::No ? "No" : "Si";
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), atteso);
        // The key goes where the box's keyboard focus is, as a real key would.
        QWidget* fuoco = box->focusWidget();
        ASSERT_NE(fuoco, nullptr);
        EXPECT_EQ(fuoco, box->defaultButton());
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(fuoco, &giu);
        QCoreApplication::sendEvent(fuoco, &su);
        const auto risposta = attendiEvento(Evento::Tipo::MessaggioChiuso);
        ASSERT_TRUE(risposta);
        EXPECT_EQ(risposta->indice, predefinita == Predefinita::No ? kRispostaNo : kRispostaSi);
    }
}

TEST_F(QtPlatformTest, BoxesComeOneAtATimeEachWithItsAnswer) {
    p->apriMessaggio("primo", "A", 1);
    p->apriMessaggio("secondo", "B", 2);
    ASSERT_NE(p->messaggi().box(), nullptr);
    // The second request has been made but must wait: the first box keeps its text.
    EXPECT_EQ(p->messaggi().testo(), QStringLiteral("primo"));
    premiOk(p->messaggi().box());
    // The next box opens as part of closing the first, before the pump runs again.
    ASSERT_NE(p->messaggi().box(), nullptr);
    EXPECT_EQ(p->messaggi().testo(), QStringLiteral("secondo"));
    premiOk(p->messaggi().box());
    // With no request left, box() gives null.
    EXPECT_EQ(p->messaggi().box(), nullptr);
    // Neither answer has been taken so far, so both are collected here, in the order in which the
    // boxes were closed.
    const std::vector<Evento> chiusi = pompa(20);
    ASSERT_EQ(conta(chiusi, Evento::Tipo::MessaggioChiuso), 2);
    std::vector<int> ids;
    for (const Evento& e : chiusi)
        if (e.tipo == Evento::Tipo::MessaggioChiuso) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST_F(QtPlatformTest, TheWindowTakesNoInputWhileABoxIsOpen) {
    TableWidget& t = p->tavolo();
    auto premi = [&] {
        // The point is given in table units and converted to widget pixels, so the press lands in
        // the same place at any scale.
        const QPointF pos = t.geometria().punto(700, 50);
        QMouseEvent ev(QEvent::MouseButtonPress, pos, t.mapToGlobal(pos), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&t, &ev);
    };
    p->apriMessaggio("attendere", "", 1);
    premi();
    EXPECT_EQ(conta(pompa(20), Evento::Tipo::MouseGiu), 0);
    premiOk(p->messaggi().box());
    premi();
    // One press, not two: the press made while the box was open was dropped, not kept for later.
    EXPECT_EQ(conta(pompa(20), Evento::Tipo::MouseGiu), 1);
}

TEST_F(QtPlatformTest, ClosingTheWindowDuringABoxReachesTheGame) {
    p->apriMessaggio("La risoluzione di schermo è troppo bassa", "", 1);
    QMessageBox* box = p->messaggi().box();
    ASSERT_NE(box, nullptr);
    // Closing the window takes the open box down without an answer. The game gets Chiusura instead
    // of MessaggioChiuso, so code waiting for an answer must also handle the closing.
    p->finestraQt().close();
    const auto v = pompa(30);
    EXPECT_EQ(conta(v, Evento::Tipo::Chiusura), 1);
    EXPECT_EQ(conta(v, Evento::Tipo::MessaggioChiuso), 0);
    EXPECT_FALSE(box->isVisible());
    // The window itself stays until the game ends.
    EXPECT_TRUE(p->finestraQt().isVisible());
}

}  // namespace
}  // namespace tressette
