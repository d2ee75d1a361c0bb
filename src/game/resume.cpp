// SPDX-License-Identifier: GPL-3.0-or-later
// The match kept between two sittings: written at every safe point, and at start-up put back,
// state, generator and table, as it stood when the file was written.
#include "form/seat_geometry.h"
#include "game/gioco.h"
#include "record/match_count.h"

namespace tressette {

// The match file numbers a match's end as the record does.
static_assert(static_cast<uint8_t>(Esito::Vinta) == kEsitoVinta &&
              static_cast<uint8_t>(Esito::Persa) == kEsitoPersa &&
              static_cast<uint8_t>(Esito::Abbandonata) == kEsitoAbbandonata);

void Gioco::salvoPartita(PuntoSicuro punto) {
    partita.salvo(punto, casuale);
    oss().puntoSicuro(s);
}

std::optional<PuntoSicuro> Gioco::riprendoPartita() {
    const PartitaInCorso::Offerta offerta = partita.offroRipresa();
    if (offerta.daContare) {
        // A match over whose count was cut short by a stop: finished now, without a word, and
        // never offered again.
        if (contoNelRegistro(offerta.daContare->s, offerta.daContare->dati)) partita.chiudo();
        return std::nullopt;
    }
    if (offerta.abbandonata) {
        // A match given up at start-up counts as played in the person's record.
        const PartitaLetta& a = *offerta.abbandonata;
        const bool saldata = a.dati.punto == PuntoSicuro::Punteggio;
        concludoPartita(a.s, a.dati, a.s.Smazzata - (saldata ? 0 : 1), a.s.Totali,
                        Esito::Abbandonata);
    }
    const std::optional<PartitaLetta>& letta = offerta.ripresa;
    if (!letta) return std::nullopt;
    riportoPartita(letta->s, s);
    casuale.riporta(letta->dati.casuale);

    // The options in force for the match, and the menus as the match left them.
    MenuDelGioco& m = f.menu();
    configurazione.segnoOpzioniDellaPartita();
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
        aiuti.smazzataFinita(true);  // the deal on the sheet can be reviewed
    } else if (s.Carte_Giocate < kCarte) {
        tavolaRipresa();
    }
    aiuti.aggiornaMenu();
    return punto;
}

void Gioco::concludoPartita(const Stato& st, DatiPartita d, int smazzate,
                            const PerLato<uint8_t>& totali, Esito esito) {
    d.chiusura = ChiusuraPartita{static_cast<uint8_t>(esito), totali, std::max(smazzate, 0),
                                 p.dataOra(), statistiche.impronta()};
    partita.segnoChiusura(st, d);
    // A record that could not be saved leaves the marked file for the next start to count.
    if (contoNelRegistro(st, d))
        partita.chiudo();
    else
        partita.accusi.clear();
}

bool Gioco::contoNelRegistro(const Stato& st, const DatiPartita& d) {
    const ChiusuraPartita& c = *d.chiusura;
    // A record changed since the file was marked has the match counted already.
    if (statistiche.impronta() != c.registro) return true;
    const FineDellaPartita fine{c.quando, st.Livello, static_cast<Esito>(c.esito), c.totali,
                                c.smazzate};
    return statistiche.registroPartita(
        partitaPerIlRegistro(st.Regole, fine, st.Punti_Smazzate, d.accusi));
}

void Gioco::tavolaRipresa() {
    // The window's own seat's cards in their slots along the bottom, the other hands as backs;
    // the trick loop then writes the seat labels.
    const int mio = v.Posto_Finestra;
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t c = s.Mani[mio][i];
        if (c == 0 || c > kGiocata) continue;
        const Posizione q = postoInMano(v, mio, i);
        f.muovi(carta(c), q.x, q.y);
        f.tag(carta(c), kInMano);
        f.inPrimoPiano(carta(c));
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (posto != mio) ridipingoDorsi(s, v, f.superficie(), posto);
    }
    s.Stato_Click = kClickBloccati;
}

}  // namespace tressette
