// SPDX-License-Identifier: GPL-3.0-or-later
// The match loop: match set-up, dealer draw, shuffle and deal, ten tricks, the score sheet, and
// the person's choice between deals.
#include "events/timings.h"
#include "game/gioco.h"
#include "record/match_count.h"
#include "rules/rule_options.h"
#include "rules/shuffle.h"
#include "rules/trick_points.h"

namespace tressette {

void Gioco::Main() {
    MenuDelGioco& m = f.menu();
    m.enabled(Voce::personalize_players, 0, false);
    s.Smazzata = 1;
    m.enabled(Voce::continue_, 0, false);
    eventi.ritardo(tempi::kInizioPartita);
    f.visibile({Ctl::testo}, false);
    m.enabled(Voce::personalize_players, 0, true);

    // A match interrupted at a safe point goes on from there; otherwise a new one begins.
    std::optional<PuntoSicuro> ripresa = riprendoPartita();
    bool nuovaPartita = true;
    if (!ripresa) oss().partitaIniziata(s);
    for (;;) {
        if (ripresa) {
            // The deal (or its score sheet) stands as the file kept it.
        } else if (nuovaPartita) {
            gioco_imposta();
            // The draw takes its cards from the stored deck: a deck that is missing or damaged
            // (not the 40 cards once each) is replaced by a fresh one, stored at once.
            if (!mazzoCompleto(s)) {
                Mescola(s, casuale);
                Set_Write();
            }
            Scelta_Cartaro();
        }
        if (!ripresa && !m.checked(Voce::menu_replay)) {
            // A dealer of 0 (draw given up) makes the first seat at the table play first.
            s.Turno = primoDiMano(s.Regole, s.Cartaro);
            s.Primo_Di_Mano = s.Turno;
            Mescola(s, casuale);
            Set_Write();
            s.Ripeti_Attivo = kVero;  // a deck stored during the run can be replayed
        }
        if (!ripresa) {
            m.enabled(Voce::menu_replay, 0, false);
            m.checked(Voce::menu_replay, 0, false);
            daicarte();
            costruisciMemoria(s);
            oss().smazzataDistribuita(s);
        }
        if (!ripresa || *ripresa == PuntoSicuro::Mani) {
            if (!ripresa || s.Carte_Giocate < kCarte) gioco(ripresa.has_value());
            const bool finita = punteggi.risultato();
            aiuti.smazzataFinita(true);
            aiuti.aggiornaMenu();
            aiuti.guida(Passo::Foglio);
            if (finita && s.Guida != 0) {
                // After a whole match the guide has said everything once: it turns itself off.
                s.Guida = 0;
                Set_Write();
                aiuti.aggiornaMenu();
            }
            partita.contoAccusi();
            if (finita) {
                // The match as it ended, its totals still on it, counted once in the record.
                Stato finale = s;
                finale.Totali = punteggi.totaliFinali;
                concludoPartita(finale,
                                DatiPartita{PuntoSicuro::Punteggio, casuale.posizione(),
                                            partita.accusi, std::nullopt},
                                s.Smazzata, punteggi.totaliFinali,
                                esitoDellaPersona(s.Regole, punteggi.totaliFinali));
            } else {
                salvoPartita(PuntoSicuro::Punteggio);
            }
        }
        ripresa.reset();
        m.enabled(Voce::menu_NewGame, 0, true);
        eventi.waitUntil([&] {
            return m.checked(Voce::menu_replay) || s.Nuova_Richiesta != 0 ||
                   s.Continua_Richiesto != 0;
        });
        // "Continua" answers only the score sheet that waits: during the next deal it would
        // bring the deck back onto the table, where it would stay over the next sheet.
        m.enabled(Voce::continue_, 0, false);

        if (m.enabled(Voce::menu_replay) && m.checked(Voce::menu_replay)) {
            f.superficie().cancella();
            annulloSmazzata(s);
            nuovaPartita = true;  // the draw sees the replay and keeps the dealer and the deck
        } else if (s.Continua_Richiesto != 0) {
            f.superficie().cancella();
            s.Cartaro = prossimo(s.Regole, s.Cartaro);
            s.Smazzata += 1;
            nuovaPartita = false;
        } else {
            // A match left between two deals is given up, counted once as its file stood at
            // the score sheet; one just ended has no file left.
            if (partita.accusi.size() > 0) {
                concludoPartita(s,
                                DatiPartita{PuntoSicuro::Punteggio, casuale.posizione(),
                                            partita.accusi, std::nullopt},
                                s.Smazzata, s.Totali, Esito::Abbandonata);
            }
            Azzera(s);
            s.Guida_Vista = 0;
            nuovaPartita = true;
            oss().partitaIniziata(s);
        }
    }
}

void Gioco::gioco_imposta() {
    s.Memoria = {};
    f.superficie().cancella();
    seguoLeOpzioni(s);  // the match is played by the rules the options give
    tavola.Posiziona_Players();
    for (int c = 1; c <= kCarte; ++c) {
        f.muovi(carta(c), kFuoriTavolo, kFuoriTavolo);
        f.tag(carta(c), "");
        f.visibile(carta(c), true);
    }
    f.muovi({Ctl::dorsov}, v.Centro_X - v.Larg_Carta / 2, v.Centro_Y - v.Alt_Carta / 2);
    f.visibile({Ctl::dorsov}, true);
}

void Gioco::menu_NewGame_Click() {
    s.Nuova_Richiesta = kVero;
}

void Gioco::continue_Click() {
    s.Continua_Richiesto = kVero;
    f.visibile({Ctl::dorsov}, true);
}

void Gioco::menu_replay_Click() {
    if (s.Ripeti_Attivo == 0) {
        eventi.MsgBox(tr(Testo::NessunaManoGiocata), tr(Testo::TitoloMessaggi));
        return;
    }
    if (s.Smazzata > 1) {
        eventi.MsgBox(tr(Testo::AvvisoRipetizione), tr(Testo::TitoloMessaggi));
        f.menu().checked(Voce::menu_replay, 0, true);
    }
}

void Gioco::menu_quit_Click() {
    Form_Unload();
}

void Gioco::Form_Unload() {
    p.musica().chiudi();
    p.effetti().chiudi();
    throw FineProgramma{0};
}

}  // namespace tressette
