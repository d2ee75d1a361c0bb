// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Campione" level of the computer player (see campione.cpp for how it plays).

#include <cstdint>

#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"
#include "ai/levels.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette {

// Chooses the card (and the call) of the seat in Turno at the Campione level, within the same
// budget as the Esperto (tempoEsperto), and records it as the Esperto does. Returns false,
// changing nothing, when the public record of the deal does not add up; the caller then plays by
// rule.
bool sceltaCampione(Stato& s, Casuale& caso, const Livelli& livelli = {});

// The card (its code) and the call the Campione chooses for the seat in Turno with this seed,
// recording nothing: what a suggestion to the person shows. Carta 0 when the public record of
// the deal does not add up or the seat has no card.
struct ConsiglioCampione {
    uint8_t carta = 0;
    uint8_t chiamata = kNessuna;
};
ConsiglioCampione consiglioCampione(const Stato& s, uint64_t seme, const Livelli& livelli = {});

namespace campione {

// The size of the level's transposition table (2^kBitTabella entries): its solves, from the
// middle of the deal on, need a smaller one than a whole deal's.
constexpr int kBitTabella = 18;

// How the budget is spent at a point of the deal: on exact solves of sampled lay-outs, or on the
// Esperto's search.
bool solvesAt(int budgetMs, int cardsLeft);
// The solver nodes a budget buys with this many cards still to be played.
long nodesFor(int budgetMs, int cardsLeft);
// The card (in the view's representation, -1 when none) and call chosen for the view.
esperto::Candidate choose(const esperto::SeatView& v, int budgetMs, uint64_t seed);

}  // namespace campione

}  // namespace tressette
