// SPDX-License-Identifier: GPL-3.0-or-later
#include "automatic_person.h"

namespace tressette {

bool PersonaAutomatica::tocca(const Stato& s) {
    return s.Stato_Click == kClickAccettati && s.Carta_Scelta == 0 && s.Turno == 1 &&
           s.Messaggio.empty();
}

bool PersonaAutomatica::fraLeSmazzate(const Stato& s) {
    return s.Carte_Giocate == kCarte && s.Stato_Click == kClickAccettati && s.Carta_Scelta != 0;
}

uint8_t PersonaAutomatica::cartaDaGiocare(const Stato& s) {
    const uint8_t semeGiocato = s.Primo_Di_Mano == 1 ? 0 : Seme(s.Tavolo[s.Primo_Di_Mano]);
    uint8_t prima = 0, primaDelSeme = 0;
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t c = s.Mani[1][i];
        if (c == 0 || c > kGiocata) continue;
        if (prima == 0) prima = c;
        if (primaDelSeme == 0 && semeGiocato != 0 && Seme(c) == semeGiocato) primaDelSeme = c;
    }
    return primaDelSeme != 0 ? primaDelSeme : prima;
}

bool PersonaAutomatica::operator()() {
    const Stato& s = g_.s;
    const Menu& m = g_.f.menu();
    if (p_.messaggioAperto()) {
        p_.rispondi(1);
        return true;
    }
    if (s.Messaggio == "Scelta Cartaro" && s.Carta_Scelta == 0 && !m.checked(Voce::menu_replay)) {
        p_.clickMazzo();
        return true;
    }
    if (s.Pos_Lista == "2600" && s.Carta_Scelta != 0) {
        p_.clickCarta(s.Carta_Scelta, 1);  // on from the lift point, without a call
        return true;
    }
    if (tocca(s)) {
        const uint8_t c = cartaDaGiocare(s);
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
