// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's last-resort picks. Two of its steps (the card choice when no strategy
// left a slot, and Scelgo_una_minore when Memoria shows no card at all) draw a hand slot at
// random. While Memoria and Mani agree neither step is reached; they exist for a state that has
// gone out of step. A blind "draw until a qualifying slot comes up" could loop for ever when no
// slot qualifies, so the draw here is made only among the qualifying slots, and when there is
// none a legal card is chosen without chance.

#include <array>
#include <cstdint>

#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// The slots 1..10 of a hand that a fallback may choose from.
struct PostiAmmessi {
    std::array<uint8_t, kCartePerMano> posti{};
    int quanti = 0;

    void aggiungi(int posto) { posti[quanti++] = static_cast<uint8_t>(posto); }
};

// One uniform draw among the admitted slots, the generator re-seeded first; 0 when none.
uint8_t estraiPosto(const PostiAmmessi& ammessi, Casuale& caso);

// The lowest slot of the seat in Turno that holds one of its legal cards (rules/move.h); 0 only
// for a hand with no card left.
uint8_t postoLegale(const Stato& s);

// How many times, in this thread, a fallback step has been entered. A consistent game leaves
// it unchanged; simulations and tests read it to prove so.
uint64_t ripieghiUsati();
void contaRipiego();

}  // namespace tressette
