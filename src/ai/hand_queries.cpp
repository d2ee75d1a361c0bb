// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/hand_queries.h"

namespace tressette {

uint8_t Quante(const Stato& s, uint8_t seme_) {
    // Seme_Esame may be 0 or 5 here, and neither names a suit row of Memoria.
    if (!semeValido(seme_)) return 0;
    const Testo10& riga = s.Memoria[s.Turno][seme_];
    uint8_t n = 0;
    for (int v = 1; v <= kCartePerMano; ++v) n += riga[v] == kSegnoTenuta;
    return n;
}

uint8_t Ce(const Stato& s, uint8_t seme_, int Valore) {
    if (!semeValido(seme_)) return 0;
    return s.Memoria[s.Turno][seme_][Valore] == kSegnoTenuta ? 1 : 0;
}

uint8_t Trovo_Carta(const Stato& s, int carta_, uint8_t seme_) {
    if (!semeValido(seme_)) return 0;
    const int cercata = codice(seme_, carta_);
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t voce = s.Mani[s.Turno][n];
        if (giocata(voce)) continue;
        if (voce == cercata) return static_cast<uint8_t>(n);
    }
    return 0;
}

int16_t Carta_Uscita(const Stato& s, uint8_t VC, int seme_) {
    // A played card stays in its slot with 100 added, so the 3 of suit 2 is sought as 10 + 3 + 100
    // = 113.
    const int segno = (seme_ - 1) * 10 + VC + kGiocata;
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int slot = 1; slot <= kCartePerMano; ++slot) {
            if (s.Mani[posto][slot] == segno) return kVero;
        }
    }
    return kFalso;
}

int16_t vincente(const Stato& s, uint8_t carta_) {
    int16_t esito = kVero;
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (posto == s.Turno) continue;
        // A lower forza is the stronger card: one entry with a smaller forza is enough to lose,
        // while an equal one, such as the same value in another suit, leaves kVero standing.
        if (forza(carta_) > forza(s.Tavolo[posto])) esito = kFalso;
    }
    return esito;
}

}  // namespace tressette
