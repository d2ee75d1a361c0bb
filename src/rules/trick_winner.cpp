// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trick_winner.h"

#include <utility>

namespace tressette {

namespace {

// The cards of a trick sorted by strength, strongest first, carrying their seats along; equal
// strengths keep their seat order. Ordine_Presa(i) is then the seat of the i-th strongest card.
struct PresaOrdinata {
    std::array<uint8_t, 5> carte{};
    std::array<uint8_t, 5> Ordine_Presa{};
    int n = 0;  // the cards sorted, in entries 1..n
};

// The cards of the seats for which `gioca` holds, in seat order, then sorted.
template <typename Gioca>
PresaOrdinata ordinoPerForza(const std::array<uint8_t, 5>& tavolo, Gioca gioca) {
    PresaOrdinata p;
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (!gioca(posto)) continue;
        ++p.n;
        p.carte[p.n] = tavolo[posto];
        p.Ordine_Presa[p.n] = static_cast<uint8_t>(posto);
    }
    bool scambio;
    do {
        scambio = false;
        for (int i = 2; i <= p.n; ++i) {
            if (piuForte(p.carte[i], p.carte[i - 1])) {
                std::swap(p.carte[i - 1], p.carte[i]);
                std::swap(p.Ordine_Presa[i - 1], p.Ordine_Presa[i]);
                scambio = true;
            }
        }
    } while (scambio);
    return p;
}

// The seat of the strongest card of the suit led in a sorted trick.
int primoDelSeme(const PresaOrdinata& p, uint8_t semeGiocato) {
    for (int i = 1; i <= p.n; ++i) {
        if (Seme(p.carte[i]) == semeGiocato) return p.Ordine_Presa[i];
    }
    return 0;
}

}  // namespace

int vincitoreDellaPresa(const std::array<uint8_t, 5>& tavolo, int primo) {
    const PresaOrdinata p = ordinoPerForza(tavolo, [&](int posto) { return tavolo[posto] != 0; });
    return primoDelSeme(p, Seme(tavolo[primo]));
}

void DETERMINO_TURNO(Stato& s) {
    for (int i = 1; i <= kPosti; ++i) s.Ultima_Presa[i] = s.Tavolo[i];
    const uint8_t semeGiocato = Seme(s.Tavolo[s.Primo_Di_Mano]);
    const PresaOrdinata p =
        ordinoPerForza(s.Tavolo, [&](int posto) { return inGioco(s.Regole, posto); });
    for (int i = 1; i <= kPosti; ++i) s.Tavolo[i] = p.carte[i];
    // Only the strongest card of the suit led wins; a stronger card of another suit never does.
    if (const int vincitore = primoDelSeme(p, semeGiocato); vincitore != 0)
        s.Turno = s.Primo_Di_Mano = static_cast<uint8_t>(vincitore);
}

}  // namespace tressette
