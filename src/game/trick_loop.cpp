// SPDX-License-Identifier: GPL-3.0-or-later
// The ten tricks of a deal, card by card: the person's card by click, the computer seats' by the
// computer player. After every fourth card the trick's winner is found, its points credited and
// the cards gathered; the winner leads the next trick.
#include "ai/card_choice.h"
#include "events/timings.h"
#include "game/gioco.h"
#include "rules/deal_start.h"
#include "rules/declarations.h"
#include "rules/playing.h"

namespace tressette {

namespace {
constexpr int kManoSenzaAccusi = 3;  // the declaration boxes are hidden from this trick on
}  // namespace

void Gioco::chiudoPresa() {
    chiudoLaPresa(s);
    oss().presaChiusa(s);
    tavola.muovo_carte_prese();
    s.Segnale = {};
    aiuti.aggiornaMenu();
    if (s.Carte_Giocate == kCarte) f.superficie().cancella();
    salvoPartita(PuntoSicuro::Mani);
}

void Gioco::sceltaDelComputer() {
    if (!livelli.cerca(s, s.Turno)) {
        scelgo_carta_da_giocare(s, casuale, livelli);
        return;
    }
    // A search runs off the window's thread on copies of the record and the generator: the
    // window goes on answering meanwhile, and the choice is then applied here.
    struct Esito {
        Stato scelta;
        Casuale caso;
    };
    Esito esito = eventi.inDisparte([scelta = s, caso = casuale, liv = livelli]() mutable {
        scelgo_carta_da_giocare(scelta, caso, liv);
        return Esito{std::move(scelta), std::move(caso)};
    });
    riportoScelta(s, esito.scelta);
    casuale = std::move(esito.caso);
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
        if (s.Turno == 1) {
            // The person's turn: wait for an acceptable card.
            do {
                s.Stato_Click = kClickAccettati;
                s.Carta_Scelta = 0;
                s.Carte_Giocate += 1;
                if (annunciaAccusi(s.Carte_Giocate)) punteggi.dichiaro_accuso();
                aiuti.aggiornaMenu();
                aiuti.guida(s.Primo_Di_Mano == 1 ? Passo::Apertura : Passo::TuoTurno);
                eventi.waitUntil([&] { return s.Carta_Scelta != 0; });
                aiuti.togliEvidenza();
                aiuti.togliSuggerimento();
                aiuti.aggiornaMenu();
                if (s.Ripeti_Scelta != 1) break;
                s.Carte_Giocate -= 1;
            } while (true);
            s.Stato_Click = kClickBloccati;
            sulTavolo(s);
            oss().cartaGiocata(s);
            tavola.muovo_carta_da_giocare();
            registroLaGiocata(s);
            if (s.Carte_Giocate % kPosti == 0) {
                chiudoPresa();
                if (s.Carte_Giocate == kCarte) return;
                continue;  // the next trick starts at once
            }
            eventi.ritardo(tempi::kTraGiocate);
            s.Turno = 2;  // seat 2 plays next, without a further pause
        } else {
            s.Carte_Giocate += 1;
            s.Stato_Click = kClickBloccati;
            if (annunciaAccusi(s.Carte_Giocate)) punteggi.dichiaro_accuso();
            sceltaDelComputer();
            sulTavolo(s);
            oss().cartaGiocata(s);
            tavola.muovo_carta_da_giocare();
            registroLaGiocata(s);
            if (s.Carte_Giocate % kPosti == 0) {
                chiudoPresa();
                if (s.Carte_Giocate == kCarte) return;
                eventi.ritardo(tempi::kTraGiocate);
                continue;
            }
            s.Turno = prossimo(s.Turno);
            if (s.Turno != 1) eventi.ritardo(tempi::kTraGiocate);
        }
    }
}

}  // namespace tressette
