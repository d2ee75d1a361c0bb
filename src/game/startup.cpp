// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the screen check, the fixed tables, the settings, the menus and the layout.
#include "events/timings.h"
#include "form/texts.h"
#include "game/gioco.h"
#include "settings/settings_location.h"

namespace tressette {

namespace {
// The smallest screen the table fits on, in logical pixels.
constexpr double kSchermoMinimoLarghezza = 828.8;
constexpr double kSchermoMinimoAltezza = 624;
}  // namespace

// Set-up runs in dependency order: the settings must be read before the language, the pace and the
// menu ticks that are taken from them. FineProgramma{1} ends the program on too small a screen
// before anything is placed.
void Gioco::Form_Load() {
    const Dimensioni schermo = p.schermo();
    if (schermo.larghezza < kSchermoMinimoLarghezza || schermo.altezza < kSchermoMinimoAltezza) {
        eventi.MsgBox(tr(Testo::SchermoTroppoPiccolo), tr(Testo::TitoloMessaggi));
        throw FineProgramma{1};
    }
    // The points a match is played to, picked by Punteggio_Scelto: 0 gives 21, 1 gives 31.
    s.Mete = {21, 31};
    for (int c = 1; c <= kCarte; ++c) {
        f.muovi(carta(c), kFuoriTavolo, kFuoriTavolo);
        f.visibile(carta(c), true);
    }
    f.muovi({Ctl::dorsov}, kFuoriTavolo, kFuoriTavolo);
    f.visibile({Ctl::dorsov}, false);
    f.muovi({Ctl::List1}, kFuoriTavolo, kFuoriTavolo);
    for (int i = 2; i <= 4; ++i) f.creaCopia({Ctl::TxtPlayer, i});
    riempiTabelleFisse(s);
    f.muovi({Ctl::Text2}, 0, 0);
    f.visibile({Ctl::Text2}, false);

    f.muovi({Ctl::Text4}, 20, 0);
    f.visibile({Ctl::Text4}, false);

    // The match and the statistics files live in the settings file's folder, so its path has to be
    // found before theirs can be built.
    configurazione.fileConfigurazione = trovoFileConfigurazione(p.cartellaConfigurazione());
    configurazione.Set_Read();
    partita.file = configurazione.fileConfigurazione.parent_path() / kNomeFilePartita;
    statistiche.file = configurazione.fileConfigurazione.parent_path() / kNomeFileStatistiche;
    statistiche.leggo();
    configurazione.applicoLingua();
    // ritardo divides by this value, so doubling Velocita halves a pause, before it is rounded
    // down to whole milliseconds.
    s.Ritardo_Base = static_cast<float>(s.Velocita * tempi::kRitardoPerVelocita);
    f.menu().checked(Voce::velocita_gioco, s.Velocita, true);
    f.menu().checked(Voce::menu_call_yes, s.Chiamate_Tutti, true);
    f.menu().checked(Voce::menu_punti, s.Punteggio_Scelto, true);
    f.menu().checked(Voce::livello, s.Livello, true);
    f.menu().checked(Voce::lingua, s.Lingua, true);
    aiuti.aggiornaMenu();
    suoni.costruiscoMenuMusica();
    f.menu().checked(Voce::menu_card_rustle, s.Fruscio, true);
    suoni.Apri_suono("complessivo");

    // Runs the handler once by hand, so that its work is done before the timer's first tick.
    tavola.Timer3_Timer();
    p.timer(IdTimer::Timer3, tempi::kOrologioMs, true, /*diSfondo=*/true);
}

// Measures the table and the cards before Main, whose layout and resumed hands are placed from
// these figures. Main loops without end and is left only by an exception.
void Gioco::Form_Activate() {
    v.Centro_X = static_cast<float>(kLarghezzaTavolo / 2);
    v.Centro_Y = static_cast<float>(kAltezzaTavolo / 2);
    v.Larg_Carta = static_cast<float>(f.c(carta(0)).width);
    v.Alt_Carta = static_cast<float>(f.c(carta(0)).height);
    for (int posto = 1; posto <= kPosti; ++posto)
        f.larghezza({Ctl::TxtAccuso, posto}, 2 * v.Larg_Carta);
    f.muovi({Ctl::dorsov}, v.Centro_X - v.Larg_Carta / 2, v.Centro_Y - v.Alt_Carta / 2);
    const Controllo& titolo = f.c(Ctl::testo);
    f.muovi({Ctl::testo}, v.Centro_X - titolo.width / 2, v.Centro_Y - titolo.height / 2);

    const Controllo& orologio = f.c(Ctl::txtOrologio);
    const double x = 2 * v.Centro_X - orologio.width - 10;
    const double y = orologio.top + 2;
    const double w = orologio.width, h = orologio.height;
    f.muovi({Ctl::txtOrologio}, x, y);
    f.muovi({Ctl::Line1}, x, y + h, w, 0);
    // Starting 2 further left and 2 longer than Line1, this line ends at the same right edge.
    f.muovi({Ctl::Line2}, x - 2, y + h + 5, w + 2, 0);
    Main();
}

}  // namespace tressette
