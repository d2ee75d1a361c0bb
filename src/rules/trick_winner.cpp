// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trick_winner.h"

#include <utility>

namespace tressette {

namespace {

// Sorts the trick by strength, strongest first, carrying the seats along; equal strengths keep
// their seat order. Ordine_Presa(i) is then the seat of the i-th strongest card.
void ordinoPerForza(std::array<uint8_t, 5>& tavolo, std::array<uint8_t, 5>& Ordine_Presa) {
    for (int i = 1; i <= kPosti; ++i) Ordine_Presa[i] = static_cast<uint8_t>(i);
    bool scambio;
    do {
        scambio = false;
        for (int i = 2; i <= kPosti; ++i) {
            if (piuForte(tavolo[i], tavolo[i - 1])) {
                std::swap(tavolo[i - 1], tavolo[i]);
                std::swap(Ordine_Presa[i - 1], Ordine_Presa[i]);
                scambio = true;
            }
        }
    } while (scambio);
}

// The seat of the strongest card of the suit led in a sorted trick.
int primoDelSeme(const std::array<uint8_t, 5>& ordinato, const std::array<uint8_t, 5>& Ordine_Presa,
                 uint8_t semeGiocato) {
    for (int i = 1; i <= kPosti; ++i) {
        if (Seme(ordinato[i]) == semeGiocato) return Ordine_Presa[i];
    }
    return 0;
}

}  // namespace

int vincitoreDellaPresa(const std::array<uint8_t, 5>& tavolo, int primo) {
    std::array<uint8_t, 5> ordinato = tavolo;
    std::array<uint8_t, 5> Ordine_Presa{};
    ordinoPerForza(ordinato, Ordine_Presa);
    return primoDelSeme(ordinato, Ordine_Presa, Seme(tavolo[primo]));
}

void DETERMINO_TURNO(Stato& s) {
    for (int i = 1; i <= kPosti; ++i) s.Ultima_Presa[i] = s.Tavolo[i];
    const uint8_t semeGiocato = Seme(s.Tavolo[s.Primo_Di_Mano]);
    std::array<uint8_t, 5> Ordine_Presa{};
    ordinoPerForza(s.Tavolo, Ordine_Presa);
    // Only the strongest card of the suit led wins; a stronger card of another suit never does.
    if (const int vincitore = primoDelSeme(s.Tavolo, Ordine_Presa, semeGiocato); vincitore != 0)
        s.Turno = s.Primo_Di_Mano = static_cast<uint8_t>(vincitore);
}

}  // namespace tressette
