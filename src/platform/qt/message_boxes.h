// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes: an OK button (or, for a question, a yes and a no button), a title
// and a text; closing a box queues MessaggioChiuso with the box's id and the answer (1 for OK
// and yes, 2 for no). One box is shown at a time; a box asked
// for while another is open waits its turn, and every box gets its own answer.
//
// A box holds the window's input, as a modal box does, but it is not made modal for the
// toolkit: the toolkit drops the window's close requests while a modal box is open, and the
// person must be able to close the window at any time. The window's input (mouse, keys, menu
// shortcuts) is held back here instead while a box is open. When the last box closes, the
// window takes the keyboard back (without a window manager nobody else gives it back).

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/event_queue.h"

class QMessageBox;
class QPushButton;
class QWidget;

namespace tressette {

class MessageBoxes : public QObject {
  public:
    MessageBoxes(QWidget* finestra, EventQueue& coda);
    ~MessageBoxes() override;

    // With two captions the box asks a question: yes, then no, the one `predefinita` names the
    // default button (Invio).
    void apri(const std::string& testo, const std::string& titolo, int id = 0,
              const std::vector<std::string>& siNo = {}, Predefinita predefinita = Predefinita::Si);
    bool aperto() const { return aperto_; }
    // The window is closing: the open box closes without an answer and waiting boxes are
    // dropped (the game is ending).
    void chiudiTutti();

    QMessageBox* box() const { return aperto_ ? box_ : nullptr; }
    QString titolo() const;
    QString testo() const;
    std::size_t inAttesa() const { return inAttesa_.size(); }
    // Grows whenever a box opens or closes.
    std::uint64_t versione() const { return versione_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void mostra();
    void chiuso();
    void ridaiLaTastiera();

    QWidget* finestra_;
    EventQueue& coda_;
    QMessageBox* box_;  // one box, reused; a child of the window
    struct Richiesta {
        QString testo, titolo;
        int id = 0;
        QStringList siNo;
        Predefinita predefinita = Predefinita::Si;
    };
    std::deque<Richiesta> inAttesa_;
    int idAperto_ = 0;           // the id of the box now shown
    QPushButton* si_ = nullptr;  // the question's buttons, while a question shows
    QPushButton* no_ = nullptr;
    bool aperto_ = false;
    bool senzaRisposta_ = false;
    std::uint64_t versione_ = 0;
};

}  // namespace tressette
