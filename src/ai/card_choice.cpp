// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/card_choice.h"

#include "ai/campione/campione.h"
#include "ai/card_pickers.h"
#include "ai/esperto/esperto.h"
#include "ai/fallback_pick.h"
#include "ai/following.h"
#include "ai/hand_queries.h"
#include "ai/leading.h"
#include "ai/oracolo/oracolo.h"
#include "rules/playing.h"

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
    if (s.Posto_Scelto == 0) s.Posto_Scelto = postoObbligato(s, seme);
}

}  // namespace

void riportoScelta(Stato& s, const Stato& scelta) {
    s.Carta_Scelta = scelta.Carta_Scelta;
    s.Posto_Scelto = scelta.Posto_Scelto;
    s.Mani = scelta.Mani;
    s.Memoria = scelta.Memoria;
    s.Segnale = scelta.Segnale;
    static_cast<MemoriaDelComputer&>(s) = scelta;
}

void scelgo_carta_da_giocare(Stato& s, Casuale& caso, const Livelli& livelli) {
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
    // Only a hand with no card left gets here without a slot.
    if (s.Posto_Scelto == 0) {
        s.Carta_Scelta = 0;
        return;
    }
    giocoLaCarta(s, s.Turno, s.Posto_Scelto);
}

}  // namespace tressette
