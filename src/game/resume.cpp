// SPDX-License-Identifier: GPL-3.0-or-later
// The match kept between two sittings: written at every safe point, and at start-up put back,
// state, generator and table, as it stood when the file was written.
#include "form/seat_geometry.h"
#include "game/gioco.h"

namespace tressette {

void Gioco::salvoPartita(PuntoSicuro punto) {
    partita.salvo(punto, casuale);
    oss().puntoSicuro(s);
}

std::optional<PuntoSicuro> Gioco::riprendoPartita() {
    const std::optional<PartitaLetta> letta = partita.offroRipresa();
    if (!letta) return std::nullopt;
    riportoPartita(letta->s, s);
    casuale.riporta(letta->dati.casuale);
    riempiCompagni(s);

    // The options in force for the match, and the menus as the match left them.
    MenuDelGioco& m = f.menu();
    for (int i = 1; i <= 2; ++i) m.checked(Voce::menu_call_yes, i, i == s.Chiamate_Tutti);
    for (int i = 0; i <= 1; ++i) m.checked(Voce::menu_punti, i, i == s.Punteggio_Scelto);
    for (int i = 0; i <= 1; ++i) m.checked(Voce::livello, i, i == s.Livello);
    for (Voce voce : {Voce::personalize_players, Voce::menu_NewGame, Voce::continue_,
                      Voce::menu_call, Voce::menu_score, Voce::menu_livello, Voce::menu_replay})
        m.enabled(voce, 0, false);
    m.checked(Voce::menu_replay, 0, false);

    f.superficie().cancella();
    for (int c = 1; c <= kCarte; ++c) {
        f.muovi(carta(c), kFuoriTavolo, kFuoriTavolo);
        f.tag(carta(c), "");
        f.visibile(carta(c), true);
    }
    f.visibile({Ctl::dorsov}, false);
    const PuntoSicuro punto = letta->dati.punto;
    if (punto == PuntoSicuro::Punteggio) {
        punteggi.mostroRisultato();
    } else if (s.Carte_Giocate < kCarte) {
        tavolaRipresa();
    }
    return punto;
}

void Gioco::tavolaRipresa() {
    // The person's cards in their slots along the bottom, the computer hands as backs; the
    // trick loop then writes the seat labels.
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t c = s.Mani[1][i];
        if (c == 0 || c > kGiocata) continue;
        const Posizione q = postoInMano(v, 1, i);
        f.muovi(carta(c), q.x, q.y);
        f.tag(carta(c), kInMano);
        f.inPrimoPiano(carta(c));
    }
    for (int posto = 2; posto <= kPosti; ++posto) ridipingoDorsi(s, v, f.superficie(), posto);
    s.Stato_Click = kClickBloccati;
}

}  // namespace tressette
