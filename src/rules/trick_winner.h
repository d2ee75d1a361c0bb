// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trick's winner: the strongest card of the suit led. A stronger card of another suit never
// wins, and two cards of equal value are compared by their seat order.

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace tressette {

// The seat whose card wins a complete trick, given the card of each seat 1..4 (0 for a seat
// with no card in it) and the seat that led it.
int vincitoreDellaPresa(const std::array<uint8_t, 5>& tavolo, int primo);

// Finds the winner of the trick in Tavolo, led by Primo_Di_Mano. Copies the trick by seat into
// Ultima_Presa, sorts the cards of the seats at the table into Tavolo's first entries by
// strength (strongest first, suits ignored, equal strengths keep their seat order) and sets
// Turno and Primo_Di_Mano to the winner.
void DETERMINO_TURNO(Stato& s);

}  // namespace tressette
