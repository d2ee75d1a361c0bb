// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/platform.h"

namespace tressette {

// Turns close requests and key presses into calls of the two callbacks given here, which must both
// be callable because they are called unchecked. A key is first translated to a game code, and
// only a nonzero code reaches the callback.
MainWindow::MainWindow(std::function<void()> chiusuraRichiesta, std::function<void(int)> tasto)
    : chiusuraRichiesta_(std::move(chiusuraRichiesta)), tasto_(std::move(tasto)) {}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window showing while the callback acts on the request.
    event->ignore();
    chiusuraRichiesta_();
}

int MainWindow::codiceTasto(int tastoQt, Qt::KeyboardModifiers modificatori) {
    // Shift is not in this mask: Shift+A still gives 'A', while Ctrl+A gives 0.
    if (modificatori & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    switch (tastoQt) {
        case Qt::Key_Left:
            return tasti::kSinistra;
        case Qt::Key_Right:
            return tasti::kDestra;
        case Qt::Key_Up:
            return tasti::kSu;
        case Qt::Key_Down:
            return tasti::kGiu;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return tasti::kInvio;
        case Qt::Key_Escape:
            return tasti::kEsc;
        case Qt::Key_Space:
            return tasti::kSpazio;
        default:
            break;
    }
    // Qt numbers its letter keys consecutively, so Key_C, two past Key_A, gives 'C'.
    if (tastoQt >= Qt::Key_A && tastoQt <= Qt::Key_Z) return 'A' + (tastoQt - Qt::Key_A);
    return 0;
}

// Reached by the keys that no focused control took: those typed into the name editor stay
// there.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    const int codice = codiceTasto(event->key(), event->modifiers());
    if (codice == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    tasto_(codice);
}

}  // namespace tressette
