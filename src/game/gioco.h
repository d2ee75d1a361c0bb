// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game: the game-state record, the window it plays in, and every procedure and event
// handler of the game. The procedures are defined in the folder of their subject (game/,
// player/, table/, score/, media/, settings/, help/); the pure rules they rely on are free
// functions over the state record, next to them.
//
// Waiting is cooperative on one thread: every wait runs the queued events (whose handlers may
// wait in turn) and then tests its condition; between events the platform blocks.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ai/levels.h"
#include "events/timer_ids.h"
#include "form/view_state.h"
#include "form/window_form.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/observer.h"
#include "rules/random.h"

namespace tressette {

// Thrown to end the program: from the quit command, the closing of the window or a failed
// start-up check. It unwinds the game's own stack and is caught once, at the top.
struct FineProgramma {
    int codice = 0;
};

class Gioco {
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

    // --- Start-up and the match loop (game/) ---
    void Form_Load();
    void Form_Activate();  // computes the layout, then runs Main, which never returns
    void Main();
    void gioco_imposta();
    void ritardo(double tempo);
    void Timer1_Timer();
    void menu_NewGame_Click();
    void continue_Click();
    void menu_replay_Click();
    void menu_quit_Click();
    void Form_Unload();

    // --- Events ---
    void runPendingEvents();  // lets every queued event run
    template <typename Condizione>
    void waitUntil(Condizione&& finito) {
        for (;;) {
            Evento e;
            while (!finito() && p.prossimoEvento(e)) gestisci(e);
            if (finito()) return;
            p.attendi(std::nullopt);
        }
    }
    void waitUntilTime(double ms);  // lets events run until the monotonic time ms
    void gestisci(const Evento& e);
    int MsgBox(const std::string& testo, const std::string& titolo = kTitolo);

    // --- Dealer draw, deal and tricks (game/) ---
    void Scelta_Cartaro();
    void ord_massimo();
    void dorsov_Click();
    void daicarte();
    void gioco();

    // --- The person (player/) ---
    void carta_MouseDown(int Index, int Button);
    void carta_MouseUp(int Index, int Button);
    void OrdMieCarte(int Trn);

    // --- The table (table/) ---
    void Posiziona_Players();
    void cancella_dorsov();
    void cancella_dorsoo();
    void Timer3_Timer();
    void muovo_carta_da_giocare();
    void List1_Click(int indice);
    void liscio();
    void busso();
    void striscio();
    void EOcarta_Timer();
    void NScarta_Timer();
    void muovo_carte_prese();

    // --- Scoring (score/) ---
    void dichiaro_accuso();
    void risultato();

    // --- Sound and music (media/) ---
    void Apri_suono(const std::string& suono);
    void suona(int suono);
    void costruiscoMenuMusica();
    void canzoni_Click(int Index);
    void nomusic_Click(int Index);
    void all_Click(int Index);
    void MMC1_Done(int NotifyCode);
    void menu_music_Click();

    // --- Settings and options (settings/) ---
    void Set_Read();
    void Set_Write();
    void velocita_gioco_Click(int Index);  // velocità_gioco_Click in the game
    void menu_call_yes_Click(int Index);
    void menu_punti_Click(int Index);
    void menu_card_rustle_Click(int Index);
    void livello_Click(int Index);
    void personalize_players_Click();
    void TxtPlayer_Change(int Index, const std::string& testo);
    void CMDNames_Click();

    // --- Rules, help and information (help/) ---
    void menu_rules_Click();
    void menu_about_Click();
    void help_Click();
    void text2_Click();
    void Text4_Click();
    void Form_MouseDown();

    static inline const std::string kTitolo = "Tressette";

    Osservatore* osservatore = nullptr;

    // Where the settings file is read and written.
    std::filesystem::path fileConfigurazione;
    // The music pieces found at start-up, by menu index 1..n.
    std::vector<std::filesystem::path> brani;

  private:
    Osservatore& oss();
    void scivola(Rif carta, double x0, double y0, double x1, double y1, bool restringi);
    void chiudoPresa();
    bool chiamataVista(uint8_t chiamata) const;  // the call of the card in play is shown
    int ultimoMessaggio_ = 0;                    // the id given to the last box opened
    std::map<int, int> risposteMessaggi_;        // answers of boxes not yet collected, by id
    bool scritturaFallita_ = false;              // the last save failed and was reported
};

}  // namespace tressette
