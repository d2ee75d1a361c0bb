// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A record that differs from another only in what the seat in Turno may not see: for the tests
// that a computer level plays by its own seat's knowledge alone.

#include <utility>
#include <vector>

#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette::prova {

// The same record with everything the seat may not see changed: the other seats' unplayed cards
// dealt anew among them (each keeping its number of cards), their held-card marks rebuilt, their
// dealt honours, unannounced declarations, suits to lead back and stale table entries scrambled.
inline Stato altreManiNascoste(const Stato& s, Casuale& caso) {
    Stato t = s;
    std::vector<uint8_t*> posti;
    std::vector<uint8_t> carte;
    for (int p = 1; p <= kPosti; ++p) {
        if (p == t.Turno) continue;
        for (int n = 1; n <= kCartePerMano; ++n) {
            uint8_t& v = t.Mani[p][n];
            if (v < 1 || v > kCarte) continue;
            posti.push_back(&v);
            carte.push_back(v);
        }
    }
    for (int i = static_cast<int>(carte.size()) - 1; i > 0; --i)
        std::swap(carte[i], carte[caso.intero(i + 1)]);
    for (size_t i = 0; i < carte.size(); ++i) *posti[i] = carte[i];
    const int nelLaPresa = static_cast<int>(t.Storia.size() % kPosti);
    for (int p = 1; p <= kPosti; ++p) {
        if (p == t.Turno) continue;
        t.Memoria[p] = {};
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t v = t.Mani[p][n];
            if (v >= 1 && v <= kCarte) t.Memoria[p][Seme(v)][ValCarta(v)] = kSegnoTenuta;
        }
        for (auto& valore : t.Accusi[p])
            for (auto& b : valore) b = static_cast<uint8_t>(caso.intero(2));
        if (!t.Accuso_Annunciato[p]) t.Accuso_Dichiarato[p].valore[1] = kAccusoQuattro;
        t.Seme_Da_Ritornare[p] = static_cast<uint8_t>(caso.intero(5));
        bool giocaInQuestaPresa = false;
        for (int k = 0; k < nelLaPresa; ++k)
            giocaInQuestaPresa |= t.Storia[t.Storia.size() - 1 - k].posto == p;
        if (!giocaInQuestaPresa) t.Tavolo[p] = static_cast<uint8_t>(1 + caso.intero(kCarte));
    }
    return t;
}

}  // namespace tressette::prova
