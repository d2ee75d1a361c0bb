// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A person for the simulator and the tests, playing seat 1 as simply as the rules allow: it
// clicks the deck during the dealer draw, plays the lowest slot of its hand that follows suit,
// never calls (it goes on from the lift point with a left click), answers every message box,
// chooses "Continua" between deals and "Nuova partita" after GAME OVER.
//
// Asked to play like the computer, it instead asks the computer player (at seat 1's level,
// livelloDelPosto) for its card and clicks that card; when it leads, it gives the computer's call
// through the call list (a right click on the card, then the list's item). What the computer
// player remembers of its choice (the suit it examined, a suit owed back, the partner's busso
// answered) is kept in the game's record as for the other computer seats.

#include "game/gioco.h"
#include "test_platform.h"

namespace tressette {

class PersonaAutomatica {
  public:
    PersonaAutomatica(Gioco& gioco, PiattaformaDiProva& piattaforma) : g_(gioco), p_(piattaforma) {}

    // One action when the game waits for one; false when there is nothing to do.
    bool operator()();

    // Seat 1 played by the computer player instead of the simple rule above.
    void comeIlComputer(bool si) { computer_ = si; }

    // The card the person would play now (0 when it is not the person's turn).
    static uint8_t cartaDaGiocare(const Stato& s);
    // True while the game waits for the person's card.
    static bool tocca(const Stato& s);
    // True while the match loop waits for the choice between deals.
    static bool fraLeSmazzate(const Stato& s);

  private:
    uint8_t sceltaDelComputer();

    Gioco& g_;
    PiattaformaDiProva& p_;
    bool computer_ = false;
    uint8_t chiamata_ = 0;      // the call to give to the card being led
    bool listaAperta_ = false;  // the call list has been opened for it
};

}  // namespace tressette
