// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window. Closing it does not close it: the request is handed to the game,
// which unwinds its own stack and ends the program.

#include <QMainWindow>
#include <functional>

namespace tressette {

class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(std::function<void()> chiusuraRichiesta);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> chiusuraRichiesta_;
};

}  // namespace tressette
