// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Card codes: 1..40, 0 for no card; a played card in a hand is stored as its code plus 100.
// Codes 1..10 are Denari from Asso to Re, 11..20 Coppe, 21..30 Bastoni, 31..40 Spade.

#include <cstdint>

namespace tressette {

constexpr int kCarte = 40;
constexpr int kSemi = 4;
constexpr int kPosti = 4;          // seats 1..4
constexpr int kCartePerMano = 10;  // slots 1..10 of a hand
constexpr int kGiocata = 100;      // added to a hand entry once the card is played

// Suit of a code: 1..4 for 1..40, 0 for 0, 11..14 for played entries 101..140.
constexpr uint8_t Seme(uint8_t ggs) {
    int s = ggs / 10 + 1;
    if (ggs % 10 == 0) s -= 1;
    return static_cast<uint8_t>(s);
}

// Value of a code: 1 Asso, 2..7, 8 Fante, 9 Cavallo, 10 Re. Ignores the +100 of played
// entries; ValCarta(0) is 10.
constexpr uint8_t ValCarta(uint8_t VC) {
    int r = VC % 10;
    return static_cast<uint8_t>(r == 0 ? 10 : r);
}

constexpr uint8_t codice(int seme, int valore) {
    return static_cast<uint8_t>((seme - 1) * 10 + valore);
}

// Strength of a value: its first position in "32110987654", smaller is stronger.
// 3 -> 1, 2 -> 2, Asso -> 3, Re -> 4, Cavallo -> 6, Fante -> 7, 7 -> 8, 6 -> 9, 5 -> 10, 4 -> 11.
constexpr int rango(int valore) {
    constexpr int kRango[11] = {0, 3, 2, 1, 11, 10, 9, 8, 7, 6, 4};
    return kRango[valore];
}

// Strength of a card code (suit ignored); an empty entry (0) ranks like a Re.
constexpr int forza(uint8_t carta) {
    return rango(ValCarta(carta));
}

// True when card a is strictly stronger than card b by value alone.
constexpr bool piuForte(uint8_t a, uint8_t b) {
    return forza(a) < forza(b);
}

constexpr bool giocata(uint8_t voce) {
    return voce > kGiocata;
}

}  // namespace tressette
