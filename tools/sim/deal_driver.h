// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One deal played card by card by the computer player at every seat, without the window, through
// the same steps as the trick loop (rules/playing.h): the turn starts (the card counted, the
// declarations announced in the second trick), the seat's move is applied by the rules
// (applicoMossa: the hand, the table, the public record of the cards played), the trick closed
// after its last card (winner and points) and its calls cleared. For tests and benchmarks of the
// computer player over whole deals.

#include <array>
#include <cstdint>

#include "ai/levels.h"
#include "rules/game_state.h"
#include "rules/move.h"
#include "rules/random.h"

namespace tressette {

class SmazzataSenzaFinestra {
  public:
    explicit SmazzataSenzaFinestra(Casuale& caso) : caso_(caso) {}

    // Deals the deck (cards 1..40 by position) as the game does: ten cards to each seat,
    // starting from the seat after the dealer; the seat after the dealer leads.
    void distribuisci(const std::array<int16_t, kCarte + 1>& mazzo, int cartaro);
    // Shuffles with the generator, then deals.
    void mescolaEDistribuisci(int cartaro);

    // A whole turn of the seat in Turno: its move chosen by the computer player
    // (scelgo_carta_da_giocare), or the given card and call; a move the rules refuse changes
    // nothing and says why.
    void gioca();
    Rifiuto gioca(uint8_t carta, uint8_t segnale);

    // The two halves of a turn, for a caller that looks at the record in between. The turn
    // starts: the card counts in Carte_Giocate and, in the second trick, the seat announces its
    // declarations; the record is then as the computer player sees it when asked for its card.
    void inizioTurno();
    // The move of the seat in Turno applied, the turn passed on or the trick closed after its
    // last card. A move the rules refuse changes nothing and says why.
    Rifiuto registra(const Mossa& m);

    bool finita() const { return s.Carte_Giocate == kCarte; }

    Stato s;
    Livelli livelli;  // the seats' levels when the computer player chooses

  private:
    Casuale& caso_;
};

}  // namespace tressette
