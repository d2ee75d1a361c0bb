// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A person for the simulator and the tests, playing seat 1 as simply as the rules allow: it
// clicks the deck during the dealer draw, plays the lowest slot of its hand that follows suit,
// never calls (it goes on from the lift point with a left click), answers every message box,
// chooses "Continua" between deals and "Nuova partita" after GAME OVER.

#include "game/gioco.h"
#include "platform/headless/headless_platform.h"

namespace tressette {

class PersonaAutomatica {
  public:
    PersonaAutomatica(Gioco& gioco, PiattaformaHeadless& piattaforma)
        : g_(gioco), p_(piattaforma) {}

    // One action when the game waits for one; false when there is nothing to do.
    bool operator()();

    // The card the person would play now (0 when it is not the person's turn).
    static uint8_t cartaDaGiocare(const Stato& s);
    // True while the game waits for the person's card.
    static bool tocca(const Stato& s);
    // True while the match loop waits for the choice between deals.
    static bool fraLeSmazzate(const Stato& s);

  private:
    Gioco& g_;
    PiattaformaHeadless& p_;
};

}  // namespace tressette
