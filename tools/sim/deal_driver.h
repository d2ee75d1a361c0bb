// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One deal played card by card by the computer player at every seat, without the window: the
// deal, the declarations and their announcement in the second trick, the public record of the
// cards played (Storia), the trick winner and the trick points, as the trick loop keeps them.
// For tests and benchmarks of the computer player over whole deals.

#include <array>
#include <cstdint>

#include "ai/levels.h"
#include "rules/game_state.h"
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

    // The seat in Turno plays its card (chosen by scelgo_carta_da_giocare, or the given one);
    // after the fourth card of a trick the trick is closed and its winner is in Turno.
    void gioca();
    void gioca(uint8_t carta, uint8_t segnale);

    // The steps of a play. The turn starts: the card counts in Carte_Giocate and, in the second
    // trick, the seat announces its declarations; the record is then as the computer player
    // sees it when asked for its card.
    void inizioTurno();
    // Everything the trick loop does with a chosen card: on the table, in the record, the trick
    // closed after its fourth card.
    void registra();

    bool finita() const { return s.Carte_Giocate == kCarte; }

    Stato s;
    Livelli livelli;  // the seats' levels when the computer player chooses

  private:
    Casuale& caso_;
};

}  // namespace tressette
