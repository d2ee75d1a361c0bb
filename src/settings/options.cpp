// SPDX-License-Identifier: GPL-3.0-or-later
// The options: each is a group of menu items with one check mark; choosing an item stores the
// choice and saves the settings file at once.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "events/timings.h"
#include "platform/platform.h"
#include "settings/configurazione.h"
#include "settings/settings_file.h"

namespace tressette {

void Configurazione::Set_Read() {
    // A missing settings file simply gives the defaults. A damaged one is kept aside, never lost,
    // the person is told once, and the game starts with the defaults: ending the program would
    // lock the person out until someone repaired the file by hand.
    Archivio& archivio = p.archivio();
    if (!archivio.esiste(fileConfigurazione)) {
        impostazioniPredefinite(s);
        Set_Write();
        return;
    }
    try {
        leggoImpostazioni(s, archivio, fileConfigurazione);
    } catch (const ErroreConfigurazione& e) {
        impostazioniPredefinite(s);
        const std::filesystem::path aParte = mettoDaParte(archivio, fileConfigurazione);
        std::string testo = std::string(e.what()) + "\r";
        if (!aParte.empty())
            testo += "Il file è stato messo da parte come " + aParte.string() + ".\r";
        testo += "Il gioco riparte con le impostazioni predefinite.";
        eventi.MsgBox(testo, kTitoloMessaggi);
        Set_Write();
    }
}

void Configurazione::Set_Write() {
    // A file that cannot be written (a full disk, a folder made read-only) is reported once, and
    // the game goes on: ending the program would lose the match, and the file on disk is still
    // the last complete one.
    const std::string errore = scrivoImpostazioni(s, p.archivio(), fileConfigurazione);
    if (errore.empty()) {
        scritturaFallita_ = false;
        return;
    }
    if (scritturaFallita_) return;
    scritturaFallita_ = true;
    eventi.MsgBox(errore + "\rLe impostazioni non sono state salvate.", kTitoloMessaggi);
}

namespace {
void spostoSpunta(MenuDelGioco& m, Voce voce, int da, int a, int scelta) {
    for (int i = da; i <= a; ++i) m.checked(voce, i, false);
    m.checked(voce, scelta, true);
}
}  // namespace

void Configurazione::velocita_gioco_Click(int Index) {
    if (Index < 1 || Index > 3) return;
    spostoSpunta(f.menu(), Voce::velocita_gioco, 1, 3, Index);
    s.Ritardo_Base = static_cast<float>(Index * tempi::kRitardoPerVelocita);
    s.Velocita = static_cast<uint8_t>(Index);
    Set_Write();
}

void Configurazione::menu_call_yes_Click(int Index) {
    if (Index < 1 || Index > 2) return;
    spostoSpunta(f.menu(), Voce::menu_call_yes, 1, 2, Index);
    s.Chiamate_Tutti = static_cast<uint8_t>(Index);
    Set_Write();
}

void Configurazione::menu_punti_Click(int Index) {
    if (Index < 0 || Index > 1) return;
    s.Punteggio_Scelto = static_cast<uint8_t>(Index);
    spostoSpunta(f.menu(), Voce::menu_punti, 0, 1, Index);
    Set_Write();
}

void Configurazione::menu_card_rustle_Click(int Index) {
    if (Index < 0 || Index > 1) return;
    f.visibile({Ctl::Text4}, false);
    spostoSpunta(f.menu(), Voce::menu_card_rustle, 0, 1, Index);
    s.Fruscio = static_cast<uint8_t>(Index);
    Set_Write();
}

void Configurazione::livello_Click(int Index) {
    if (Index < kLivelloNormale || Index > kLivelloEsperto) return;
    spostoSpunta(f.menu(), Voce::livello, kLivelloNormale, kLivelloEsperto, Index);
    s.Livello = static_cast<uint8_t>(Index);
    Set_Write();
}

}  // namespace tressette
