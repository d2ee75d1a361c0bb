// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window. Closing it does not close it: the request is handed to the game,
// which unwinds its own stack and ends the program. The keys the game plays with are handed to it
// too, unless a text box being edited takes them.

#include <QMainWindow>
#include <functional>

namespace tressette {

class MainWindow : public QMainWindow {
  public:
    MainWindow(std::function<void()> chiusuraRichiesta, std::function<void(int)> tasto);

    // The game's code of a key (platform.h's tasti), 0 for a key the game does not answer.
    static int codiceTasto(int tastoQt, Qt::KeyboardModifiers modificatori);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::function<void()> chiusuraRichiesta_;
    std::function<void(int)> tasto_;
};

}  // namespace tressette
