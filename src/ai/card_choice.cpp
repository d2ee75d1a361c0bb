// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/card_choice.h"

#include <array>

#include "ai/campione/campione.h"
#include "ai/card_pickers.h"
#include "ai/esperto/esperto.h"
#include "ai/fallback_pick.h"
#include "ai/following.h"
#include "ai/hand_queries.h"
#include "ai/leading.h"
#include "ai/oracolo/oracolo.h"

namespace tressette {

namespace {

// Reached only when no strategy left a slot, which a consistent state never does. Follows the
// suit on the leader's table entry: a card of value 4 or more, or an honour when all the seat's
// cards of that suit are honours, drawn among the slots that hold one; when no slot qualifies,
// a legal card chosen without chance (see fallback_pick.h).
void ripiegoSulSeme(Stato& s, Casuale& caso) {
    contaRipiego();
    s.Seme_Esame = Seme(s.Tavolo[s.Primo_Di_Mano]);
    const uint8_t seme = s.Seme_Esame;
    const bool soloOnori =
        Ce(s, seme, kValAsso) + Ce(s, seme, kValDue) + Ce(s, seme, kValTre) >= Quante(s, seme);
    PostiAmmessi ammessi;
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t voce = s.Mani[s.Turno][n];
        if (!inMano(voce) || Seme(voce) != seme) continue;
        if (ValCarta(voce) >= kValMinimoLiscio || soloOnori) ammessi.aggiungi(n);
    }
    s.Posto_Scelto = estraiPosto(ammessi, caso);
    if (s.Posto_Scelto == 0) s.Posto_Scelto = postoLegale(s);
}

// What a level's choice writes of the seat's own card: the hand, its held-card marks, the card
// and slot chosen and the call. Kept before the choice and put back after it, so that only the
// move, once the rules apply it, changes them.
struct CartaDelPosto {
    explicit CartaDelPosto(const Stato& s)
        : posto(s.Turno),
          mano(s.Mani[posto]),
          memoria(s.Memoria[posto]),
          carta(s.Carta_Scelta),
          slot(s.Posto_Scelto),
          segnale(s.Segnale[posto]) {}

    void rimetti(Stato& s) const {
        s.Mani[posto] = mano;
        s.Memoria[posto] = memoria;
        s.Carta_Scelta = carta;
        s.Posto_Scelto = slot;
        s.Segnale[posto] = segnale;
    }

    uint8_t posto;
    std::array<uint8_t, 12> mano;
    std::array<Testo10, 5> memoria;
    uint8_t carta, slot, segnale;
};

// The level's choice, written in the record as its pickers and searches write it: Posto_Scelto
// names the slot (0 when the hand holds no card) and Segnale(Turno) the call; a search also
// marks the card played.
void sceltaDelLivello(Stato& s, Casuale& caso, const Livelli& livelli) {
    // A seat at the Esperto or Campione level plays by its search (the Oracolo, in the
    // simulator, by the open-handed solver); it falls back on the rules below only when the
    // deal's record does not add up.
    const uint8_t livello = livelli.delPosto(s, s.Turno);
    if (livello == kLivelloEsperto) {
        if (sceltaEsperto(s, caso, livelli)) return;
        contaRipiego();
    } else if (livello == kLivelloCampione) {
        if (sceltaCampione(s, caso, livelli)) return;
        contaRipiego();
    } else if (livello == kLivelloOracolo) {
        if (sceltaOracolo(s)) return;
        contaRipiego();
    }

    if (s.Turno == s.Primo_Di_Mano) {
        Scelta_Primo_Turno(s, caso);
    } else {
        Scelta_Turni_Successivi(s, caso);
    }

    if (s.Posto_Scelto == 0) {
        if (s.Tavolo[s.Primo_Di_Mano] != 0) {
            ripiegoSulSeme(s, caso);
        } else {
            Scelgo_una_minore(s, caso);
        }
    }

    // A Memoria mark for a card the hand no longer holds can leave every picker without a slot;
    // the seat then plays a legal card all the same.
    if (s.Posto_Scelto == 0) {
        contaRipiego();
        s.Posto_Scelto = postoLegale(s);
    }
}

}  // namespace

void riportoMemoria(Stato& s, const Stato& scelta) {
    static_cast<MemoriaDelComputer&>(s) = scelta;
    s.Segnale = scelta.Segnale;
}

Mossa scelgo_carta_da_giocare(Stato& s, Casuale& caso, const Livelli& livelli) {
    const CartaDelPosto prima(s);
    sceltaDelLivello(s, caso, livelli);
    // Only a hand with no card left ends without a slot.
    Mossa m{s.Turno, s.Posto_Scelto != 0 ? prima.mano[s.Posto_Scelto] : uint8_t{0},
            s.Segnale[s.Turno]};
    prima.rimetti(s);
    // A choice that the rules would refuse (a state gone out of step) gives way to the seat's
    // lowest legal card, without a call.
    if (m.carta != 0 && !carteGiocabili(s, s.Turno).contiene(m.carta)) {
        contaRipiego();
        const uint8_t posto = postoLegale(s);
        m = {s.Turno, posto != 0 ? s.Mani[s.Turno][posto] : uint8_t{0}, kNessuna};
    }
    // A call the rules do not take is not made.
    if (controllo(s, m) == Rifiuto::ChiamataNonValida) m.chiamata = kNessuna;
    return m;
}

}  // namespace tressette
