// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thread beside the window's, for work that would hold the window still: a search of the
// computer player, a long check of a music file. Each piece of work, when done, reports to the
// window's thread, where its end is queued for the program's pump.

#include <QObject>
#include <functional>

#include "platform/qt/event_queue.h"
#include "platform/work_queue.h"

namespace tressette {

class Lavoratore : public QObject {
  public:
    explicit Lavoratore(EventQueue& coda);

    void accoda(int id, std::function<void()> lavoro) { fila_.accoda(id, std::move(lavoro)); }

  private:
    void finito(int id, std::exception_ptr errore);

    EventQueue& coda_;
    // Last: destroyed first, waiting for the work in hand to end (the rest is dropped) while
    // the window still stands: the program is ending.
    FilaDiLavoro fila_;
};

}  // namespace tressette
