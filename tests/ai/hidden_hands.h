// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A record that differs from another only in what the seat in Turno may not see: for the tests
// that a computer level plays by its own seat's knowledge alone.

#include <map>
#include <utility>
#include <vector>

#include "rules/calls_shown.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace tressette::prova {

namespace nascoste {

// A call the table would not show with this card either: the seat's hidden calls change
// without showing anything new.
inline uint8_t chiamataNonMostrata(const Giocata& g, bool diChiApre, int numero,
                                   const Regolamento& regole, Casuale& caso) {
    std::vector<uint8_t> ammesse;
    for (uint8_t c = kNessuna; c <= kStriscio; ++c)
        if (!chiamataMostrata(c, g.carta, diChiApre, numero, regole)) ammesse.push_back(c);
    return ammesse[caso.intero(static_cast<int>(ammesse.size()))];
}

}  // namespace nascoste

// The same record with everything the seat may not see changed: the other seats' unplayed cards
// dealt anew among them (each keeping its number of cards) and the dealt deck changed to match,
// their held-card marks rebuilt, their dealt honours, the declarations and declaration points of
// those that have not announced, the calls the table did not show, the suits to lead back, the
// last examined suit and stale table entries scrambled.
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
    const std::vector<uint8_t> prima = carte;
    for (int i = static_cast<int>(carte.size()) - 1; i > 0; --i)
        std::swap(carte[i], carte[caso.intero(i + 1)]);
    // Each hidden card's place in the deck now holds the card dealt in its stead.
    std::map<int, int> alPostoDi;
    for (size_t i = 0; i < carte.size(); ++i) {
        *posti[i] = carte[i];
        alPostoDi[prima[i]] = carte[i];
    }
    for (int16_t& c : t.Mazzo)
        if (const auto it = alPostoDi.find(c); it != alPostoDi.end())
            c = static_cast<int16_t>(it->second);

    const int nelLaPresa = static_cast<int>(t.Storia.size() % kPosti);
    const size_t inizioPresa = t.Storia.size() - static_cast<size_t>(nelLaPresa);
    for (size_t i = 0; i < t.Storia.size(); ++i) {
        Giocata& g = t.Storia[i];
        const bool diChiApre = i % kPosti == 0;
        const int numero = static_cast<int>(i) + 1;
        if (g.posto == t.Turno || chiamataMostrata(g.segnale, g.carta, diChiApre, numero, t.Regole))
            continue;
        g.segnale = nascoste::chiamataNonMostrata(g, diChiApre, numero, t.Regole, caso);
    }
    t.Seme_Esame = static_cast<uint8_t>(caso.intero(5));
    for (int p = 1; p <= kPosti; ++p) {
        if (p == t.Turno) continue;
        t.Memoria[p] = {};
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t v = t.Mani[p][n];
            if (v >= 1 && v <= kCarte) t.Memoria[p][Seme(v)][ValCarta(v)] = kSegnoTenuta;
        }
        for (auto& valore : t.Accusi[p])
            for (auto& b : valore) b = static_cast<uint8_t>(caso.intero(2));
        if (!t.Accuso_Annunciato[p]) {
            static constexpr uint8_t kValori[] = {0, 1, 2, 3, 4, kAccusoQuattro};
            Dichiarazione& d = t.Accuso_Dichiarato[p];
            for (int v = 1; v <= 3; ++v) d.valore[v] = kValori[caso.intero(6)];
            for (int seme = 1; seme <= kSemi; ++seme)
                d.seme[seme] = caso.intero(2) ? kAccusoNapoletana : 0;
            t.Punti_Accuso[p] = static_cast<uint8_t>(caso.intero(11));
        }
        t.Seme_Da_Ritornare[p] = static_cast<uint8_t>(caso.intero(5));
        // The seat's call in this trick when the table did not show it, any call when it has
        // not played in it yet.
        bool giocaInQuestaPresa = false;
        for (size_t i = inizioPresa; i < t.Storia.size(); ++i) {
            const Giocata& g = s.Storia[i];
            if (g.posto != p) continue;
            giocaInQuestaPresa = true;
            const bool diChiApre = i == inizioPresa;
            const int numero = static_cast<int>(i) + 1;
            if (!chiamataMostrata(s.Segnale[p], g.carta, diChiApre, numero, t.Regole))
                t.Segnale[p] = nascoste::chiamataNonMostrata(g, diChiApre, numero, t.Regole, caso);
        }
        if (!giocaInQuestaPresa) {
            t.Tavolo[p] = static_cast<uint8_t>(1 + caso.intero(kCarte));
            t.Segnale[p] = static_cast<uint8_t>(caso.intero(4));
        }
    }
    return t;
}

}  // namespace tressette::prova
