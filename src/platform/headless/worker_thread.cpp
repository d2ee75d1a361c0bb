// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/worker_thread.h"

namespace tressette {

// Passes the end of a piece of work to the thread waiting for it: the queue's callback files the
// id with its exception under the mutex, and aspetta takes that entry out.
LavoratoreHeadless::LavoratoreHeadless()
    : fila_([this](int id, std::exception_ptr errore) { finito(id, errore); }) {}

void LavoratoreHeadless::aspetta(int id) {
    std::unique_lock<std::mutex> lock(mutex_);
    finito_.wait(lock, [&] { return finiti_.count(id) != 0; });
    const std::exception_ptr errore = finiti_[id];
    // Used up here: a second wait for this id blocks until it is recorded again.
    finiti_.erase(id);
    lock.unlock();
    if (errore) std::rethrow_exception(errore);
}

int LavoratoreHeadless::fatti() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fatti_;
}

void LavoratoreHeadless::finito(int id, std::exception_ptr errore) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finiti_[id] = errore;
        ++fatti_;
    }
    finito_.notify_all();
}

}  // namespace tressette
