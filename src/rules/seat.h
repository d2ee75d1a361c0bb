// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seat that chooses. The person at this window (mouse and keys), a computer level and a seat
// whose moves arrive from elsewhere are each one implementation of this interface. When a seat's
// turn comes the game tells it so; the seat hands its move back through the delivery it was
// given, at once or later (after a click, a search run aside, a message), and the game checks the
// move with the rules and applies it. Every kind of seat ends in the same move.

#include <functional>

#include "rules/game_state.h"
#include "rules/move.h"

namespace tressette {

class Posto {
  public:
    using Consegna = std::function<void(const Mossa&)>;

    virtual ~Posto() = default;

    // The seat in Turno is to play in the state `s`: it chooses and hands its move to
    // `consegna`, exactly once.
    virtual void tocca(const Stato& s, Consegna consegna) = 0;

    // True for the person at this window: its card is lifted while it chooses its call, and no
    // pause keeps it waiting for its turn.
    virtual bool allaFinestra() const { return false; }
};

}  // namespace tressette
