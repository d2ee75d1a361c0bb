// SPDX-License-Identifier: GPL-3.0-or-later
// The keys on the table. They end in the same entries as the mouse: a card of the hand is played
// by the person's click, a call by the call list's choice, so the keyboard can do nothing the
// mouse could not.
//
//   ← →        the bar over the playable cards of the hand
//   Invio      during the dealer draw, draws a card from the deck
//   Invio      plays the card under the bar; on a led card waiting for its call, the list's
//              choice when the list is open, else on without a call; at the score sheet,
//              "Continua"
//   ↑ ↓        open the call list beside a led card, and move its choice
//   N V B S    the call: none, Volo, Busso, Striscio
//   Spazio     hurries the pause in progress
//   U H R      the last trick, the hint, the review of the deal just finished
//   Esc        closes a panel or the call list
#include <algorithm>

#include "game/gioco.h"

namespace tressette {

namespace {
constexpr int kSinistro = 1;
constexpr int kChiamate = 4;  // None, Volo, Busso, Striscio

int chiamataDellaLettera(int codice) {
    switch (codice) {
        case 'N':
            return 0;
        case 'V':
            return 1;
        case 'B':
            return 2;
        case 'S':
            return 3;
        default:
            return -1;
    }
}
}  // namespace

void Gioco::tasto(int codice) {
    // The name editor keeps its own keys; a panel only closes.
    if (f.c(Ctl::CMDNames).visibile) return;
    if (f.c(Ctl::Text2).visibile || f.c(Ctl::Text4).visibile || f.c(Ctl::TxtStatistiche).visibile) {
        if (codice == tasti::kEsc) {
            f.visibile({Ctl::Text2}, false);
            f.visibile({Ctl::Text4}, false);
            statistiche.nascondo();
        }
        return;
    }

    const bool chiamataInAttesa = s.Pos_Lista == kListaInAttesa;
    const bool listaAperta = chiamataInAttesa && f.c(Ctl::List1).left < kLarghezzaTavolo;
    if (chiamataInAttesa) {
        const int lettera = chiamataDellaLettera(codice);
        if (lettera >= 0) {
            persona.List1_Click(lettera);
            return;
        }
        const int scelta = f.c(Ctl::List1).selezione;
        switch (codice) {
            case tasti::kSu:
            case tasti::kGiu: {
                if (!listaAperta) {
                    persona.apriLista();
                    f.selezione({Ctl::List1}, 0);
                    return;
                }
                const int verso = codice == tasti::kSu ? -1 : 1;
                f.selezione({Ctl::List1}, std::clamp(scelta + verso, 0, kChiamate - 1));
                return;
            }
            case tasti::kInvio:
                if (listaAperta && scelta >= 0)
                    persona.List1_Click(scelta);
                else
                    persona.carta_MouseDown(s.Carta_Scelta, kSinistro);  // on, without a call
                return;
            case tasti::kEsc:
                if (listaAperta) persona.chiudiLista();
                return;
            default:
                break;
        }
    }

    // During the dealer draw, Invio draws as a click on the deck does.
    if (codice == tasti::kInvio && s.Messaggio == kMessaggioSorteggio &&
        f.c(Ctl::dorsov).visibile) {
        dorsov_Click();
        return;
    }
    switch (codice) {
        case tasti::kSinistra:
        case tasti::kDestra:
            if (aiuti.toccaAllaPersona()) aiuti.spostaEvidenza(codice == tasti::kSinistra ? -1 : 1);
            break;
        case tasti::kInvio:
            if (aiuti.toccaAllaPersona() && aiuti.evidenziata() != 0)
                persona.carta_MouseDown(aiuti.evidenziata(), kSinistro);
            else if (f.menu().raggiungibile(Voce::continue_))
                continue_Click();  // enabled only while the score sheet waits
            break;
        case tasti::kSpazio:
            if (aiuti.puoAffrettare()) eventi.affretta();
            break;
        case 'U':
            if (f.menu().raggiungibile(Voce::ultima_presa)) ultimaPresa_Click();
            break;
        case 'R':
            if (f.menu().raggiungibile(Voce::rivedi)) aiuti.rivedi_Click();
            break;
        case 'H':
            if (f.menu().raggiungibile(Voce::suggerimento)) aiuti.suggerimento_Click();
            break;
        default:
            break;
    }
}

void Gioco::ultimaPresa_Click() {
    // The calls written beside the trick in progress would stand beside the last trick's cards,
    // shown at the same places: they are taken off while it is in view.
    if (!aiuti.ultimaPresaDisponibile()) return;
    tavola.nascondoChiamate(true);
    aiuti.ultimaPresa_Click();
    tavola.nascondoChiamate(false);
}

void Gioco::guida_Click(int indice) {
    s.Guida = indice == 1 ? 1 : 0;
    if (s.Guida == 0) aiuti.togliAvviso();
    aiuti.aggiornaMenu();
    Set_Write();
}

}  // namespace tressette
