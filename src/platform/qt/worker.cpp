// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/worker.h"

namespace tressette {

// The members this thread uses are declared before thread_ in the class and so are built first.
// ciclo() may start running before this constructor returns, so thread_ has to stay the last
// member.
Lavoratore::Lavoratore(EventQueue& coda) : coda_(coda), thread_([this] { ciclo(); }) {}

Lavoratore::~Lavoratore() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fine_ = true;
        lavori_.clear();
    }
    sveglia_.notify_one();
    thread_.join();
}

void Lavoratore::accoda(int id, std::function<void()> lavoro) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lavori_.emplace_back(id, std::move(lavoro));
    }
    sveglia_.notify_one();
}

void Lavoratore::ciclo() {
    for (;;) {
        std::pair<int, std::function<void()>> lavoro;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition is tested before sleeping and after each waking, so work queued before
            // the thread gets here is found without a notification, and a spurious waking does
            // nothing.
            sveglia_.wait(lock, [this] { return fine_ || !lavori_.empty(); });
            if (fine_) return;
            // Moved out under the lock but run after it is released, so accoda() does not block
            // while a long piece of work runs.
            lavoro = std::move(lavori_.front());
            lavori_.pop_front();
        }
        lavoro.second();
        // Reported on the window's thread, which wakes from its wait; dropped if this object is
        // gone by then.
        const int id = lavoro.first;
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                Evento e;
                e.tipo = Evento::Tipo::LavoroFinito;
                e.id = id;
                coda_.push(std::move(e));
            },
            Qt::QueuedConnection);
    }
}

}  // namespace tressette
