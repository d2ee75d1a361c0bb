// SPDX-License-Identifier: GPL-3.0-or-later
#include "automatic_person.h"

#include "ai/card_choice.h"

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
    // When seat 1 leads, 0 stands for no suit, so primaDelSeme stays 0 and the first card left is
    // returned.
    const uint8_t semeGiocato = s.Primo_Di_Mano == 1 ? 0 : Seme(s.Tavolo[s.Primo_Di_Mano]);
    uint8_t prima = 0, primaDelSeme = 0;
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t c = s.Mani[1][i];
        // Slots that are empty or already played are passed over; a played card stays in its slot
        // as its code plus kGiocata.
        if (c == 0 || c > kGiocata) continue;
        if (prima == 0) prima = c;
        if (primaDelSeme == 0 && semeGiocato != 0 && Seme(c) == semeGiocato) primaDelSeme = c;
    }
    return primaDelSeme != 0 ? primaDelSeme : prima;
}

uint8_t PersonaAutomatica::sceltaDelComputer() {
    Stato& s = g_.s;
    // The choice writes into the record it is given, so it runs on a copy: the real Carta_Scelta
    // has to stay 0 until the click sets the play going.
    Stato copia = s;
    scelgo_carta_da_giocare(copia, g_.casuale, g_.livelli);
    // The card itself is played by the click, and the call given through the list.
    s.Memoria[1] = copia.Memoria[1];
    s.Seme_Esame = copia.Seme_Esame;
    s.Seme_Da_Ritornare = copia.Seme_Da_Ritornare;
    for (int posto = 2; posto <= kPosti; ++posto) s.Segnale[posto] = copia.Segnale[posto];
    chiamata_ = s.Primo_Di_Mano == 1 ? copia.Segnale[1] : uint8_t{kNessuna};
    listaAperta_ = false;
    return copia.Carta_Scelta;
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
    // With a call to give, one turn opens the list and the next picks the item and clears
    // chiamata_. Without one, a left click moves on at once.
    if (s.Pos_Lista == kListaInAttesa && s.Carta_Scelta != 0) {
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
    // Once either request is set, nothing more is chosen from the menu while the match loop has
    // yet to act on it.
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
