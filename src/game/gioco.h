// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game: the state record, the window it plays in, the pump, and the parts of the game (the
// person, the table, the score, sound and music, the settings, the panels). The game itself
// keeps only start-up, the match loop (the dealer draw, the deal, the tricks) and the dispatch
// of each event to the part that handles it.

#include <optional>
#include <string>

#include "ai/levels.h"
#include "aids/aiuti.h"
#include "events/pump.h"
#include "events/timer_ids.h"
#include "form/context.h"
#include "form/view_state.h"
#include "form/window_form.h"
#include "help/informazioni.h"
#include "match/partita_in_corso.h"
#include "media/suoni.h"
#include "platform/platform.h"
#include "player/computer_seat.h"
#include "player/persona.h"
#include "record/statistiche.h"
#include "rules/game_state.h"
#include "rules/observer.h"
#include "rules/random.h"
#include "score/punteggi.h"
#include "settings/configurazione.h"
#include "table/tavola.h"

namespace tressette {

// Thrown to end the program: from the quit command, the closing of the window or a failed
// start-up check. It unwinds the game's own stack and is caught once, at the top.
struct FineProgramma {
    int codice = 0;
};

class Gioco : public Dispatcher, public Servizi, public AttornoAllaScelta {
  public:
    // Without a seed source the generator is seeded from the time of day.
    Gioco(FinestraDelGioco& finestra, Piattaforma& piattaforma,
          std::optional<Casuale::FonteSeme> semi = std::nullopt);

    Stato s;
    Vista v;  // the table's geometry and the animation state
    FinestraDelGioco& f;
    Piattaforma& p;
    Casuale casuale;
    Livelli livelli;  // the computer seats' levels
    Osservatore* osservatore = nullptr;

    // The pump and the parts of the game.
    Eventi eventi;
    Persona persona;
    Tavola tavola;
    Punteggi punteggi;
    Suoni suoni;
    Configurazione configurazione;
    Informazioni informazioni;
    Aiuti aiuti;
    PartitaInCorso partita;   // the match file
    Statistiche statistiche;  // the person's record

    // The seats of the table, by seat 1..4: the person at this window, and the computer seats.
    PostoDelComputer computer{s, casuale, livelli, eventi};
    std::array<Posto*, kPosti + 1> posti{nullptr, &persona, &computer, &computer, &computer};

    // --- Start-up and the match loop ---
    void Form_Load();
    void Form_Activate();  // computes the layout, then runs Main, which never returns
    void Main();
    void gioco_imposta();
    void menu_NewGame_Click();
    void continue_Click();
    void menu_replay_Click();
    void menu_quit_Click();
    void Form_Unload();

    // --- Dealer draw, deal and tricks ---
    void Scelta_Cartaro();
    void ord_massimo();
    void dorsov_Click();
    void daicarte();
    void gioco(bool ripresa = false);

    // --- The match kept between two sittings ---
    void salvoPartita(PuntoSicuro punto);  // at a safe point: the file, then the watcher
    // At start-up: the match of the file put back, table and all, when the person resumes it.
    std::optional<PuntoSicuro> riprendoPartita();
    // A match over (won, lost or given up), counted once in the person's record: its first
    // `smazzate` deals and its totals. `st` and `d` are the match as it ended, written to its
    // file marked with the count before the record is written; the file goes once the record
    // is saved.
    void concludoPartita(const Stato& st, DatiPartita d, int smazzate,
                         const PerLato<uint8_t>& totali, Esito esito);
    // The count a marked match file holds, made if the record is still the one it was to be
    // made on; true when the record was saved (or the count had been made already).
    bool contoNelRegistro(const Stato& st, const DatiPartita& d);

    // --- Dispatcher: every event the pump does not keep reaches its part from here ---
    void gestisci(const Evento& e) override;
    // A key on the table: the keyboard's play, the aids and the hurry.
    void tasto(int codice);
    void ultimaPresa_Click();  // the last trick, the calls on the table taken off meanwhile
    void guida_Click(int indice);

    // --- Servizi ---
    void suona(int effetto) override { suoni.suona(effetto); }
    void Set_Write() override { configurazione.Set_Write(); }
    Osservatore& oss() override;

    // --- AttornoAllaScelta ---
    void sceltaIniziata() override;
    void sceltaFatta() override;

  private:
    const std::string& tr(Testo t) const { return testo(s.Lingua, t); }
    Contesto contesto();
    void chiudoPresa();
    // The move of the seat in Turno, asked for and applied by the rules.
    void giocoLaMossa(Posto& posto);
    // The seat that plays `posto` at this table.
    Posto& postoDi(int posto) { return *posti[posto]; }
    // True when the table rests after the card just played by `chi`.
    bool pausaDopoLaCarta(const Posto& chi, bool presaChiusa);
    void tavolaRipresa();  // the table of a resumed deal, as it stood between two tricks
};

}  // namespace tressette
