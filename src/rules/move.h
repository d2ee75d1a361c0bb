// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move: a seat plays a card, with the call that goes with it. A click, a key, the hint,
// every computer level and a seat over the network end in a move; the rules check it against
// the seat's legal cards and apply it here, and nothing else changes the hands or the table.

#include <cstdint>

#include "rules/card_set.h"
#include "rules/game_state.h"

namespace tressette {

struct Mossa {
    uint8_t posto = 0;            // the seat that plays, 1..4
    uint8_t carta = 0;            // the card's code, 1..40
    uint8_t chiamata = kNessuna;  // kNessuna, kVolo, kBusso or kStriscio

    friend bool operator==(const Mossa&, const Mossa&) = default;
};

// The cards a seat may play now: every card it holds, or, when it follows a trick and holds the
// suit led, only the cards of that suit. There is no duty to play higher.
InsiemeCarte carteGiocabili(const Stato& s, int posto);

// Why a move cannot be played now.
enum class Rifiuto : uint8_t {
    Nessuno,            // the move is legal
    FuoriTurno,         // it is not that seat's turn, or the deal is over
    NonInMano,          // the seat does not hold the card
    NonRispondeAlSeme,  // the seat holds the suit led and plays another
    ChiamataNonValida,  // no such call, or the rules allow no calls
};

// The move checked against the rules, nothing changed.
Rifiuto controllo(const Stato& s, const Mossa& m);

// Plays a legal move: the card leaves the seat's hand (its entry + 100, its held-card mark
// blanked, Carta_Scelta and Posto_Scelto naming it), its call goes in Segnale, the card lies on
// the table and enters the deal's public record. A move that is not legal changes nothing and
// says why. Closing a trick after its last card is chiudoLaPresa's (rules/playing.h), once the
// table has shown the card.
Rifiuto applicoMossa(Stato& s, const Mossa& m);

}  // namespace tressette
