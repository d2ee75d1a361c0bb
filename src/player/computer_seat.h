// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer seat of the table, at the level the game's options or the simulator give it. A level
// that searches chooses off the window's thread, on copies of the record and the generator, while
// the window goes on answering; its move and what the computer player remembers of the choice are
// then taken back on the game's thread.

#include "ai/levels.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/seat.h"

namespace tressette {

class Eventi;

class PostoDelComputer : public Posto {
  public:
    // `memoria` is the game's record, where the computer player keeps what it remembers between
    // choices; `caso` the game's generator.
    PostoDelComputer(Stato& memoria, Casuale& caso, const Livelli& livelli, Eventi& eventi)
        : memoria_(memoria), caso_(caso), livelli_(livelli), eventi_(eventi) {}

    // The record `s` is the game's own, the one given at construction.
    void tocca(const Stato& s, Consegna consegna) override;

  private:
    Stato& memoria_;
    Casuale& caso_;
    const Livelli& livelli_;
    Eventi& eventi_;
};

}  // namespace tressette
