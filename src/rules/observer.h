// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/game_state.h"

namespace tressette {

// Watches the game for the simulator and the tests: called at the moments that make up a match.
// The game calls it and nothing else; the default does nothing.
class Osservatore {
  public:
    virtual ~Osservatore() = default;
    virtual void partitaIniziata(const Stato&) {}
    virtual void smazzataDistribuita(const Stato&) {}  // the hands are dealt, the tricks start
    virtual void cartaGiocata(const Stato&) {}         // Carta_Scelta is on its way to the table
    virtual void presaChiusa(const Stato&) {}          // after the winner and the points are known
    virtual void smazzataSaldata(const Stato&) {}      // after the deal-end settlement
    virtual void partitaFinita(const Stato&) {}        // GAME OVER
    // The match file has just been written at a safe point: the program could stop here and
    // resume from the file.
    virtual void puntoSicuro(const Stato&) {}
};

}  // namespace tressette
