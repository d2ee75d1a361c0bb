// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/main_window.h"

#include <QCloseEvent>

namespace tressette {

MainWindow::MainWindow(std::function<void()> chiusuraRichiesta)
    : chiusuraRichiesta_(std::move(chiusuraRichiesta)) {}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    chiusuraRichiesta_();
}

}  // namespace tressette
