// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/event_queue.h"

#include <utility>

namespace tressette {

namespace {
// Events leave in the order they came, with one flag per timer slot telling that a tick is in the
// queue. Queuing a tick sets the flag; popping or dropping it clears the flag.
std::size_t slot(int id) {
    return static_cast<std::size_t>(id) % kTimer;
}
}  // namespace

void EventQueue::push(Evento e) {
    // Sent through pushTick so that a tick pushed as a plain event obeys the same limit.
    if (e.tipo == Evento::Tipo::Timer) {
        pushTick(e.timer);
        return;
    }
    events_.push_back(std::move(e));
}

void EventQueue::pushTick(int id) {
    if (tickWaiting_[slot(id)]) return;
    tickWaiting_[slot(id)] = true;
    Evento e;
    e.tipo = Evento::Tipo::Timer;
    e.timer = id;
    events_.push_back(std::move(e));
}

void EventQueue::dropTicks(int id) {
    if (!tickWaiting_[slot(id)]) return;
    tickWaiting_[slot(id)] = false;
    std::erase_if(events_,
                  [id](const Evento& e) { return e.tipo == Evento::Tipo::Timer && e.timer == id; });
}

bool EventQueue::pop(Evento& e) {
    if (events_.empty()) return false;
    e = std::move(events_.front());
    events_.pop_front();
    // Cleared before the caller handles the tick, so one arriving meanwhile is queued, not
    // dropped.
    if (e.tipo == Evento::Tipo::Timer) tickWaiting_[slot(e.timer)] = false;
    return true;
}

}  // namespace tressette
