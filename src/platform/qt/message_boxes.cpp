// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/message_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace tressette {

namespace {

// The order of the replacements matters: "a\r\nb\rc" becomes "a\nb\nc", while turning lone \r
// first would make two line breaks of each \r\n. Once only \n is left, mostra() can tell a text of
// several lines by that one character.
QString testoSemplice(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// The event types eventFilter() keeps from the window while a box is open. Anything not listed,
// such as painting, resizing or a close request, still goes through.
bool input(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

MessageBoxes::MessageBoxes(QWidget* finestra, EventQueue& coda)
    : finestra_(finestra), coda_(coda), box_(new QMessageBox(finestra)) {
    box_->setWindowModality(Qt::NonModal);
    box_->setIcon(QMessageBox::NoIcon);
    box_->setStandardButtons(QMessageBox::Ok);
    box_->setTextFormat(Qt::PlainText);
    // finished comes from a button, from Esc and from done() alike, so chiuso() is the one place
    // where a closing is handled.
    connect(box_, &QMessageBox::finished, this, [this] { chiuso(); });
}

MessageBoxes::~MessageBoxes() {
    qApp->removeEventFilter(this);
}

void MessageBoxes::apri(const std::string& testo, const std::string& titolo, int id,
                        const std::vector<std::string>& siNo, Predefinita predefinita) {
    QStringList risposte;
    for (const std::string& r : siNo) risposte << QString::fromStdString(r);
    // Even a box that can be shown at once goes through the queue, so mostra() has a single source
    // and boxes appear in the order asked for.
    inAttesa_.push_back(
        {testoSemplice(testo), QString::fromStdString(titolo), id, risposte, predefinita});
    if (!aperto_) mostra();
}

void MessageBoxes::mostra() {
    if (inAttesa_.empty()) return;
    // The request is moved into locals before pop_front() destroys the queue's element.
    auto [testo, titolo, id, siNo, predefinita] = std::move(inAttesa_.front());
    inAttesa_.pop_front();
    idAperto_ = id;
    if (titolo.isEmpty()) titolo = finestra_->windowTitle();
    // A menu left open would go on taking input beside the box.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // A question has its own two buttons; any other box the one OK button.
    for (QPushButton* b : {si_, no_}) {
        if (b) {
            box_->removeButton(b);
            // When boxes follow one another, chiuso() calls mostra() while the old button's click
            // may still be on the stack, so the button is deleted later, from the event loop.
            b->deleteLater();
        }
    }
    si_ = no_ = nullptr;
    // Exactly two captions make a question; with none, one or three the box gets the plain OK
    // button.
    if (siNo.size() == 2) {
        box_->setStandardButtons(QMessageBox::NoButton);
        si_ = box_->addButton(siNo[0], QMessageBox::YesRole);
        no_ = box_->addButton(siNo[1], QMessageBox::NoRole);
        box_->setDefaultButton(predefinita == Predefinita::No ? no_ : si_);
        box_->setEscapeButton(no_);
    } else {
        box_->setStandardButtons(QMessageBox::Ok);
    }
    box_->setWindowTitle(titolo);
    box_->setText(testo);
    // A text laid out in lines of its own (the help) keeps its lines; a sentence may wrap.
    if (auto* etichetta = box_->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        etichetta->setWordWrap(!testo.contains(QLatin1Char('\n')));
    aperto_ = true;
    ++versione_;
    qApp->installEventFilter(this);
    // show(), not open(): open() would make the box modal again.
    box_->show();
    box_->raise();
    box_->activateWindow();
}

void MessageBoxes::chiuso() {
    if (!aperto_) return;
    aperto_ = false;
    ++versione_;
    qApp->removeEventFilter(this);
    if (!senzaRisposta_) {
        Evento e;
        e.tipo = Evento::Tipo::MessaggioChiuso;
        // Without si_ the box was not a question. In a question, anything but a click on yes
        // counts as no, Esc included.
        e.indice = !si_ ? kRispostaOk : box_->clickedButton() == si_ ? kRispostaSi : kRispostaNo;
        e.id = idAperto_;
        coda_.push(std::move(e));
    }
    // idAperto_ and the buttons must be read before this point, since mostra() replaces them for
    // the next box.
    if (!inAttesa_.empty()) {
        mostra();
    } else if (!senzaRisposta_) {
        ridaiLaTastiera();
    }
}

void MessageBoxes::ridaiLaTastiera() {
    if (!finestra_->isVisible()) return;
    finestra_->raise();
    finestra_->activateWindow();
}

void MessageBoxes::chiudiTutti() {
    // Emptied before the box closes, or chiuso() would show the next waiting box.
    inAttesa_.clear();
    if (!aperto_) return;
    senzaRisposta_ = true;
    box_->done(0);
    senzaRisposta_ = false;
    chiuso();  // in case the box had not reported yet
}

QString MessageBoxes::titolo() const {
    return aperto_ ? box_->windowTitle() : QString();
}

QString MessageBoxes::testo() const {
    return aperto_ ? box_->text() : QString();
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event) {
    // The box is a window of its own, so its buttons have a different window() and keep working;
    // only widgets inside finestra_ lose their input.
    if (aperto_ && input(event->type()) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->window() == finestra_) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tressette
