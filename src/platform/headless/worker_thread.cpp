// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/worker_thread.h"

namespace tressette {

LavoratoreHeadless::LavoratoreHeadless() : thread_([this] { ciclo(); }) {}

LavoratoreHeadless::~LavoratoreHeadless() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fine_ = true;
        lavori_.clear();
    }
    sveglia_.notify_one();
    thread_.join();
}

void LavoratoreHeadless::accoda(int id, std::function<void()> lavoro) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lavori_.emplace_back(id, std::move(lavoro));
    }
    sveglia_.notify_one();
}

void LavoratoreHeadless::aspetta(int id) {
    std::unique_lock<std::mutex> lock(mutex_);
    finito_.wait(lock, [&] { return finiti_.count(id) != 0; });
    const std::exception_ptr errore = finiti_[id];
    finiti_.erase(id);
    lock.unlock();
    if (errore) std::rethrow_exception(errore);
}

int LavoratoreHeadless::fatti() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fatti_;
}

void LavoratoreHeadless::ciclo() {
    for (;;) {
        std::pair<int, std::function<void()>> lavoro;
        {
            std::unique_lock<std::mutex> lock(mutex_);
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
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finiti_[lavoro.first] = errore;
            ++fatti_;
        }
        finito_.notify_all();
    }
}

}  // namespace tressette
