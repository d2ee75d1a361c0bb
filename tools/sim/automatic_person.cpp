// SPDX-License-Identifier: GPL-3.0-or-later
#include "automatic_person.h"

#include "ai/card_choice.h"
#include "rules/move.h"

namespace tressette {

// Plays seat 1 by reading the game's record and sending one input per call through the platform.
// operator() tries the waits in a fixed order: message box, dealer draw, a card at the lift point,
// a card to choose, the pause between deals. Giving a call takes several turns of operator(), so
// sceltaDelComputer leaves it in chiamata_ and listaAperta_ records how far it has got.
bool PersonaAutomatica::tocca(const Stato& s) {
    return s.Stato_Click == kClickAccettati && s.Carta_Scelta == 0 && s.Turno == 1 &&
           s.Messaggio.empty();
}

// Carta_Scelta must be non-zero here and zero in tocca, so the two waits can never hold together.
bool PersonaAutomatica::fraLeSmazzate(const Stato& s) {
    return s.Carte_Giocate == kCarte && s.Stato_Click == kClickAccettati && s.Carta_Scelta != 0;
}

uint8_t PersonaAutomatica::cartaDaGiocare(const Stato& s) {
    const InsiemeCarte ammesse = carteGiocabili(s, 1);
    for (int i = 1; i <= kCartePerMano; ++i) {
        if (ammesse.contiene(s.Mani[1][i])) return s.Mani[1][i];
    }
    return 0;
}

uint8_t PersonaAutomatica::sceltaDelComputer() {
    // The choice changes only what the computer player remembers; the card is played by the
    // click, and its call given through the list when seat 1 leads.
    const Mossa m = scelgo_carta_da_giocare(g_.s, g_.casuale, g_.livelli);
    chiamata_ = g_.s.Primo_Di_Mano == 1 ? m.chiamata : uint8_t{kNessuna};
    listaAperta_ = false;
    return m.carta;
}

bool PersonaAutomatica::operator()() {
    const Stato& s = g_.s;
    const MenuDelGioco& m = g_.f.menu();
    if (p_.messaggioAperto()) {
        p_.rispondi(1);
        return true;
    }
    if (s.Messaggio == kMessaggioSorteggio && s.Carta_Scelta == 0 &&
        !m.checked(Voce::menu_replay)) {
        p_.clickMazzo();
        return true;
    }
    // Asked at every wait of the game, it tests the cheap fields first.
    if (s.Turno == 1 && s.Carta_Scelta != 0 && s.Pos_Lista == kListaInAttesa) {
        if (chiamata_ != kNessuna && !listaAperta_) {
            p_.clickCarta(s.Carta_Scelta, 2);  // the call list opens beside the card
            listaAperta_ = true;
        } else if (chiamata_ != kNessuna) {
            p_.clickLista(chiamata_);
            chiamata_ = kNessuna;
            listaAperta_ = false;
        } else {
            p_.clickCarta(s.Carta_Scelta, 1);  // on from the lift point, without a call
        }
        return true;
    }
    if (tocca(s)) {
        const uint8_t c = computer_ ? sceltaDelComputer() : cartaDaGiocare(s);
        if (c == 0) return false;
        p_.clickCarta(c, 1);
        return true;
    }
    if (fraLeSmazzate(s) && s.Continua_Richiesto == 0 && s.Nuova_Richiesta == 0) {
        if (m.enabled(Voce::continue_)) {
            p_.scegli(Voce::continue_);
            return true;
        }
        if (m.enabled(Voce::menu_NewGame)) {
            p_.scegli(Voce::menu_NewGame);
            return true;
        }
    }
    return false;
}

}  // namespace tressette
