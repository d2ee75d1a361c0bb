// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events waiting for the game's pump. Toolkit callbacks only append here; the pump takes
// them from the front, one at a time, on the game's own stack.

#include <array>
#include <cstddef>
#include <deque>

#include "platform/platform.h"

namespace tressette {

class EventQueue {
  public:
    void push(Evento e);
    // A timer's tick. Like a window system's timer messages, a timer has at most one tick
    // waiting: a tick that comes while the previous one is still queued is dropped.
    void pushTick(int id);
    // Removes the waiting tick of a timer that was stopped or restarted, so that no tick of an
    // earlier period arrives after the change.
    void dropTicks(int id);
    bool pop(Evento& e);

    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }
    const std::deque<Evento>& events() const { return events_; }

  private:
    std::deque<Evento> events_;
    std::array<bool, kTimer> tickWaiting_{};
};

}  // namespace tressette
