// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/work_queue.h"

namespace tressette {

FilaDiLavoro::FilaDiLavoro(Finito finito)
    : finito_(std::move(finito)), thread_([this] { ciclo(); }) {}

FilaDiLavoro::~FilaDiLavoro() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so the thread cannot miss it between testing its condition and
        // going to sleep.
        fine_ = true;
        lavori_.clear();
    }
    sveglia_.notify_one();
    thread_.join();
}

void FilaDiLavoro::accoda(int id, std::function<void()> lavoro) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lavori_.emplace_back(id, std::move(lavoro));
    }
    sveglia_.notify_one();
}

void FilaDiLavoro::ciclo() {
    for (;;) {
        std::pair<int, std::function<void()>> lavoro;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition is tested before sleeping, so work queued while another piece ran is
            // found without a new wake-up.
            sveglia_.wait(lock, [this] { return fine_ || !lavori_.empty(); });
            if (fine_) return;
            lavoro = std::move(lavori_.front());
            lavori_.pop_front();
        }
        std::exception_ptr errore;
        try {
            lavoro.second();
        } catch (...) {
            errore = std::current_exception();
        }
        // The work's own copies go with it, here, before its end is told.
        lavoro.second = nullptr;
        // Called with the mutex free, so it may itself call accoda; an exception leaving it ends
        // the program, which Lavoratore::finito relies on.
        finito_(lavoro.first, errore);
    }
}

}  // namespace tressette
