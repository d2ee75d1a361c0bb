// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thread beside the program's, for the headless platform's mode that runs work set aside
// on a real thread: the pieces of work run one at a time in the order given, and the program's
// thread asks for the end of each by its id.

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>

#include "platform/work_queue.h"

namespace tressette {

class LavoratoreHeadless {
  public:
    LavoratoreHeadless();
    LavoratoreHeadless(const LavoratoreHeadless&) = delete;
    LavoratoreHeadless& operator=(const LavoratoreHeadless&) = delete;

    void accoda(int id, std::function<void()> lavoro) { fila_.accoda(id, std::move(lavoro)); }
    // Blocks until the work with this id has run, then throws again what it threw, if anything.
    void aspetta(int id);
    // The pieces of work that ran on this thread so far.
    int fatti() const;

  private:
    void finito(int id, std::exception_ptr errore);

    mutable std::mutex mutex_;
    std::condition_variable finito_;            // a piece of work has run
    std::map<int, std::exception_ptr> finiti_;  // ids that ran, with what they threw
    int fatti_ = 0;
    // Last: destroyed first, so that the work in hand ends while the above still stands.
    FilaDiLavoro fila_;
};

}  // namespace tressette
