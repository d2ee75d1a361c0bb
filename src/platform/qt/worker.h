// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thread beside the window's, for work that would hold the window still: a search of the
// computer player, a long check of a music file. Each piece of work, when done, reports to the
// window's thread, where its end is queued for the program's pump.

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/qt/event_queue.h"

namespace tressette {

class Lavoratore : public QObject {
  public:
    explicit Lavoratore(EventQueue& coda);
    // Waits for the work in hand to end (the rest is dropped): the program is ending.
    ~Lavoratore() override;

    void accoda(int id, std::function<void()> lavoro);

  private:
    void ciclo();

    EventQueue& coda_;
    std::mutex mutex_;
    std::condition_variable sveglia_;
    std::deque<std::pair<int, std::function<void()>>> lavori_;
    bool fine_ = false;
    std::thread thread_;
};

}  // namespace tressette
