// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/following.h"

#include "ai/card_pickers.h"
#include "ai/hand_queries.h"

namespace tressette {

namespace {

// Volo when the card played is the seat's last of the suit (Quante still counts it), striscio
// while at least one more remains.
void voloOStriscio(Stato& s) {
    s.Segnale[s.Turno] = Quante(s, s.Seme_Esame) == 1 ? kVolo : kStriscio;
}

// Play high in Seme_Esame, with a call.
void alta(Stato& s) {
    Scelgo_la_Maggiore(s, s.Seme_Esame);
    voloOStriscio(s);
}

// Play low in Seme_Esame, unless an Asso lies on the table (the leader's card or the partner's
// entry, values only) and a 2 or a 3 can take it.
void bassa(Stato& s) {
    const uint8_t seme = s.Seme_Esame;
    Scelgo_la_minore(s, seme);
    const uint8_t compagno = compagnoDi(s.Regole, s.Turno);
    const bool assoInTavola =
        ValCarta(s.Tavolo[s.Primo_Di_Mano]) == kValAsso || ValCarta(s.Tavolo[compagno]) == kValAsso;
    if (assoInTavola && (Ce(s, seme, kValDue) == 1 || Ce(s, seme, kValTre) == 1)) {
        Scelgo_la_Maggiore(s, seme);
        return;
    }
    // No call in a suit whose Asso the seat was dealt.
    if (s.Accusi[s.Turno][kValAsso][seme] == 1) return;
    voloOStriscio(s);
}

}  // namespace

void Scelta_Turni_Successivi(Stato& s, Casuale& caso) {
    const uint8_t compagno = compagnoDi(s.Regole, s.Turno);
    s.Seme_Esame = Seme(s.Tavolo[s.Primo_Di_Mano]);

    // Answer the partner's busso once: high with two or more cards of its suit, remembering to
    // lead it back; low with a single card; a discard when void.
    if (s.Segnale[compagno] == kBusso) {
        s.Seme_Esame = Seme(s.Tavolo[compagno]);
        s.Segnale[compagno] = kNessuna;
        const uint8_t quante = Quante(s, s.Seme_Esame);
        if (quante == 0) {
            Scelgo_una_minore(s, caso);
        } else if (quante == 1) {
            bassa(s);
        } else {
            s.Seme_Da_Ritornare[s.Turno] = s.Seme_Esame;
            alta(s);
        }
        return;
    }

    if (Quante(s, s.Seme_Esame) == 0) {
        Scelgo_una_minore(s, caso);
        return;
    }
    // Only while the partner's entry is empty, which is the second seat of a deal's first trick:
    // play high when the high card outranks everything on the table.
    if (s.Tavolo[compagno] == 0) {
        Scelgo_la_Maggiore(s, s.Seme_Esame);
        if (vincente(s, s.Mani[s.Turno][s.Posto_Scelto]) == kVero) {
            alta(s);
            return;
        }
    }
    bassa(s);
}

}  // namespace tressette
