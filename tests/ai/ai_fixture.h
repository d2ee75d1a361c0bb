// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions for the computer player's tests: hands given as lists of cards, cards marked played,
// held-card marks rebuilt from the hands, the dealt honours recorded.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "rules/card.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette::prova {

// Card codes by suit and value: den(1) is the Asso di Denari, spa(10) the Re di Spade.
constexpr uint8_t den(int v) {
    return codice(1, v);
}
constexpr uint8_t cop(int v) {
    return codice(2, v);
}
constexpr uint8_t bas(int v) {
    return codice(3, v);
}
constexpr uint8_t spa(int v) {
    return codice(4, v);
}

class Posizione {
  public:
    Posizione() = default;

    // The seat holds exactly these cards, unplayed, in slots 1..n; its other slots are empty.
    // Its held-card marks are rebuilt and its dealt honours recorded.
    Posizione& mano(int posto, const std::vector<uint8_t>& carte) {
        s.Mani[posto] = {};
        int n = 1;
        for (uint8_t c : carte) s.Mani[posto][n++] = c;
        aggiorna(posto);
        return *this;
    }

    // The seat played these cards earlier in the deal: they take its next empty slots as
    // code + 100, and count among its dealt honours.
    Posizione& giocate(int posto, const std::vector<uint8_t>& carte) {
        int n = 1;
        for (uint8_t c : carte) {
            while (s.Mani[posto][n] != 0) ++n;
            s.Mani[posto][n] = static_cast<uint8_t>(c + kGiocata);
        }
        aggiorna(posto);
        return *this;
    }

    // Turn and leader; `tavolo` is Tavolo(1..4) as the trick left it, 0 for empty.
    Posizione& turno(int posto, int primo, std::initializer_list<uint8_t> tavolo = {0, 0, 0, 0}) {
        s.Turno = static_cast<uint8_t>(posto);
        s.Primo_Di_Mano = static_cast<uint8_t>(primo);
        int i = 1;
        for (uint8_t c : tavolo) s.Tavolo[i++] = c;
        return *this;
    }

    Stato s;

  private:
    // Held-card marks of the seat from its unplayed entries; dealt honours (Accusi) from all.
    void aggiorna(int posto) {
        s.Memoria[posto] = {};
        for (auto& valori : s.Accusi[posto]) valori = {};
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t voce = s.Mani[posto][n];
            if (voce == 0) continue;
            const uint8_t c = giocata(voce) ? static_cast<uint8_t>(voce - kGiocata) : voce;
            if (!giocata(voce)) s.Memoria[posto][Seme(c)][ValCarta(c)] = kSegnoTenuta;
            if (ValCarta(c) <= 3) s.Accusi[posto][ValCarta(c)][Seme(c)] = 1;
        }
    }
};

// A generator whose seed source counts how often it was re-seeded.
struct CasoContato {
    int semi = 0;
    Casuale caso{[this](uint64_t) { return static_cast<uint32_t>(1000 + semi++); }};
};

}  // namespace tressette::prova
