// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thread beside the program's for work set aside: the pieces of work run one at a time in
// the order given, and the end of each (with what it threw, if anything) is told, on this
// thread, to the function given at the start. The real window and the headless platform's mode
// with a real worker thread each tell it their own way.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace tressette {

class FilaDiLavoro {
  public:
    using Finito = std::function<void(int id, std::exception_ptr errore)>;

    explicit FilaDiLavoro(Finito finito);
    // Waits for the work in hand to end; the work not yet started is dropped.
    ~FilaDiLavoro();
    FilaDiLavoro(const FilaDiLavoro&) = delete;
    FilaDiLavoro& operator=(const FilaDiLavoro&) = delete;

    void accoda(int id, std::function<void()> lavoro);

  private:
    void ciclo();

    Finito finito_;
    std::mutex mutex_;
    std::condition_variable sveglia_;  // work given, or the end
    std::deque<std::pair<int, std::function<void()>>> lavori_;
    bool fine_ = false;
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace tressette
