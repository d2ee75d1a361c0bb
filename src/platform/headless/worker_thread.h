// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thread beside the program's, for the headless platform's mode that runs work set aside
// on a real thread: the pieces of work run one at a time in the order given, and the program's
// thread asks for the end of each by its id.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace tressette {

class LavoratoreHeadless {
  public:
    LavoratoreHeadless();
    // Waits for the work in hand to end; the work not yet started is dropped.
    ~LavoratoreHeadless();
    LavoratoreHeadless(const LavoratoreHeadless&) = delete;
    LavoratoreHeadless& operator=(const LavoratoreHeadless&) = delete;

    void accoda(int id, std::function<void()> lavoro);
    // Blocks until the work with this id has run, then throws again what it threw, if anything.
    void aspetta(int id);
    // The pieces of work that ran on this thread so far.
    int fatti() const;

  private:
    void ciclo();

    mutable std::mutex mutex_;
    std::condition_variable sveglia_;  // work given, or the end
    std::condition_variable finito_;   // a piece of work has run
    std::deque<std::pair<int, std::function<void()>>> lavori_;
    std::map<int, std::exception_ptr> finiti_;  // ids that ran, with what they threw
    int fatti_ = 0;
    bool fine_ = false;
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace tressette
