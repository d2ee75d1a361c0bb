// SPDX-License-Identifier: GPL-3.0-or-later
// The ten tricks of a deal, card by card, one path for every seat: the turn starts, the seat in
// Turno chooses (the person by a click or a key, a computer seat by the computer player), the
// rules check and apply its move, the table shows it. After the last card of a trick its winner
// is found, its points credited and the cards gathered; the winner leads the next trick.
#include <memory>
#include <optional>

#include "events/timings.h"
#include "game/gioco.h"
#include "rules/deal_start.h"
#include "rules/move.h"
#include "rules/playing.h"

namespace tressette {

namespace {
constexpr int kManoSenzaAccusi = 3;  // the declaration boxes are hidden from this trick on
}  // namespace

void Gioco::sceltaIniziata() {
    aiuti.aggiornaMenu();
    aiuti.guida(s.Primo_Di_Mano == Persona::kPosto ? Passo::Apertura : Passo::TuoTurno);
}

void Gioco::sceltaFatta() {
    aiuti.togliEvidenza();
    aiuti.togliSuggerimento();
    aiuti.aggiornaMenu();
    tavola.sollevo_carta();
}

void Gioco::chiudoPresa() {
    chiudoLaPresa(s);
    oss().presaChiusa(s);
    tavola.muovo_carte_prese();
    s.Segnale = {};
    aiuti.aggiornaMenu();
    if (s.Carte_Giocate == kCarte) f.superficie().cancella();
    salvoPartita(PuntoSicuro::Mani);
}

void Gioco::giocoLaMossa(Posto& posto) {
    // A move the rules refuse changes nothing, and the seat is asked again.
    for (;;) {
        const auto arrivata = std::make_shared<std::optional<Mossa>>();
        posto.tocca(s, [arrivata](const Mossa& m) { *arrivata = m; });
        eventi.waitUntil([&] { return arrivata->has_value(); });
        if (applicoMossa(s, **arrivata) == Rifiuto::Nessuno) return;
    }
}

bool Gioco::pausaDopoLaCarta(const Posto& chi, bool presaChiusa) {
    // After the person's own card the table rests only while the trick goes on; after another
    // seat's card it rests, unless the turn passes to the person within the trick.
    if (presaChiusa) return !chi.allaFinestra();
    return chi.allaFinestra() || !postoDi(s.Turno).allaFinestra();
}

void Gioco::gioco(bool ripresa) {
    // A resumed deal goes on from the trick it stood at.
    if (!ripresa) {
        inizioDelleMani(s);
        salvoPartita(PuntoSicuro::Mani);
    }

    for (;;) {
        // Every turn starts with the labels redrawn, the seat about to choose in white.
        tavola.Posiziona_Players();
        if (s.Mano_Num == kManoSenzaAccusi) {
            for (int posto = 1; posto <= kPosti; ++posto)
                f.visibile({Ctl::TxtAccuso, posto}, false);
        }
        s.Stato_Click = kClickBloccati;
        if (inizioDelTurno(s)) punteggi.dichiaro_accuso();
        Posto& posto = postoDi(s.Turno);
        giocoLaMossa(posto);
        oss().cartaGiocata(s);
        tavola.muovo_carta_da_giocare(posto.allaFinestra());
        const bool presaChiusa = dopoLaMossa(s);
        if (presaChiusa) {
            chiudoPresa();
            if (s.Carte_Giocate == kCarte) return;
        }
        if (pausaDopoLaCarta(posto, presaChiusa)) eventi.ritardo(tempi::kTraGiocate);
    }
}

}  // namespace tressette
