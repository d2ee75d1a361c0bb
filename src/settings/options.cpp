// SPDX-License-Identifier: GPL-3.0-or-later
// The options: each is a group of menu items with one check mark; choosing an item stores the
// choice and saves the settings file at once.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "events/timings.h"
#include "form/texts.h"
#include "platform/platform.h"
#include "rules/rule_options.h"
#include "settings/configurazione.h"
#include "settings/settings_file.h"
#include "settings/settings_location.h"

namespace tressette {

void Configurazione::Set_Read() {
    // A missing settings file simply gives the defaults. A damaged one is kept aside, never lost,
    // the person is told once, and the game starts with the defaults: ending the program would
    // lock the person out until someone repaired the file by hand.
    Archivio& archivio = p.archivio();
    const ErroreFile copia =
        copioFileInstallato(archivio, p.cartellaProgramma(), fileConfigurazione);
    if (copia) {
        // The installed file could not be copied (a full disk, a folder that may not be
        // written): the person hears the cause once, and the defaults take its place.
        impostazioniPredefinite(s);
        const std::filesystem::path installato = p.cartellaProgramma() / kNomeFileConfigurazione;
        eventi.MsgBox(componi(tr(Testo::ConfigurazioneNonCopiata),
                              {installato.string(), fileConfigurazione.string(),
                               causaDelFile(s.Lingua, copia)}) +
                          "\r" + tr(Testo::RipartenzaPredefinite),
                      tr(Testo::TitoloMessaggi));
        scritturaFallita_ = true;  // the same cause, failing the first save, is not told again
        Set_Write();
        return;
    }
    if (!archivio.esiste(fileConfigurazione) || fileVuoto(archivio, fileConfigurazione)) {
        impostazioniPredefinite(s);
        Set_Write();
        return;
    }
    try {
        leggoImpostazioni(s, archivio, fileConfigurazione);
    } catch (const ErroreConfigurazione& e) {
        impostazioniPredefinite(s);
        const std::filesystem::path aParte = mettoDaParte(archivio, fileConfigurazione);
        std::string testo = erroreDiLettura(e) + "\r";
        if (!aParte.empty())
            testo += componi(tr(Testo::FileMessoDaParte), {aParte.string()}) + "\r";
        testo += tr(Testo::RipartenzaPredefinite);
        eventi.MsgBox(testo, tr(Testo::TitoloMessaggi));
        Set_Write();
    }
}

void Configurazione::Set_Write() {
    // A file that cannot be written (a full disk, a folder made read-only) is reported once, and
    // the game goes on: ending the program would lose the match, and the file on disk is still
    // the last complete one.
    const ErroreFile errore = p.archivio().scrivi(fileConfigurazione, testoConfigurazione(s));
    if (!errore) {
        scritturaFallita_ = false;
        return;
    }
    if (scritturaFallita_) return;
    scritturaFallita_ = true;
    eventi.MsgBox(componi(tr(Testo::ConfigurazioneNonScrivibile),
                          {fileConfigurazione.string(), causaDelFile(s.Lingua, errore)}) +
                      "\r" + tr(Testo::ImpostazioniNonSalvate),
                  tr(Testo::TitoloMessaggi));
}

namespace {

// An option menu: its items' indexes run from `da` to `a`, one of them marked.
struct MenuOpzione {
    Voce voce;
    int da, a;
    bool contiene(int indice) const { return indice >= da && indice <= a; }
};
constexpr MenuOpzione kVelocita{Voce::velocita_gioco, 1, 3};
constexpr MenuOpzione kChiamate{Voce::menu_call_yes, 1, 2};
constexpr MenuOpzione kPunti{Voce::menu_punti, 0, 1};
constexpr MenuOpzione kFruscio{Voce::menu_card_rustle, 0, 1};
constexpr MenuOpzione kLingua{Voce::lingua, kLinguaItaliana, kLinguaInglese};
constexpr MenuOpzione kLivelli{Voce::livello, kLivelloNormale, kLivelloCampione};
constexpr MenuOpzione kChiamateSulTavolo{Voce::chiamate_tavolo, 0, 1};

void spostoSpunta(MenuDelGioco& m, const MenuOpzione& o, int scelta) {
    for (int i = o.da; i <= o.a; ++i) m.checked(o.voce, i, false);
    m.checked(o.voce, scelta, true);
}

}  // namespace

void Configurazione::segnoOpzioniDellaPartita() {
    spostoSpunta(f.menu(), kChiamate, s.Chiamate_Tutti);
    spostoSpunta(f.menu(), kPunti, s.Punteggio_Scelto);
    spostoSpunta(f.menu(), kLivelli, s.Livello);
}

void Configurazione::velocita_gioco_Click(int Index) {
    if (!kVelocita.contiene(Index)) return;
    spostoSpunta(f.menu(), kVelocita, Index);
    s.Ritardo_Base = static_cast<float>(Index * tempi::kRitardoPerVelocita);
    s.Velocita = static_cast<uint8_t>(Index);
    Set_Write();
}

void Configurazione::menu_call_yes_Click(int Index) {
    if (!kChiamate.contiene(Index)) return;
    spostoSpunta(f.menu(), kChiamate, Index);
    s.Chiamate_Tutti = static_cast<uint8_t>(Index);
    seguoLeOpzioni(s);  // at once, also during a match
    Set_Write();
}

void Configurazione::menu_punti_Click(int Index) {
    if (!kPunti.contiene(Index)) return;
    s.Punteggio_Scelto = static_cast<uint8_t>(Index);
    seguoLeOpzioni(s);  // at once, also during a match
    spostoSpunta(f.menu(), kPunti, Index);
    Set_Write();
}

void Configurazione::menu_card_rustle_Click(int Index) {
    if (!kFruscio.contiene(Index)) return;
    f.visibile({Ctl::Text4}, false);
    spostoSpunta(f.menu(), kFruscio, Index);
    s.Fruscio = static_cast<uint8_t>(Index);
    Set_Write();
}

std::string Configurazione::erroreDiLettura(const ErroreConfigurazione& e) const {
    const std::string file = fileConfigurazione.string();
    const int riga = e.riga();
    if (riga == 0) return componi(tr(Testo::ConfigurazioneNonApribile), {file});
    if (riga >= kPrimaRigaNomi && riga <= kUltimaRigaNomi)
        return componi(tr(Testo::ConfigurazioneRigaMancante), {file, std::to_string(riga)});
    const Testo campo = riga == kRigaVelocita   ? Testo::CampoVelocita
                        : riga == kRigaFruscio  ? Testo::CampoFruscio
                        : riga == kRigaMusica   ? Testo::CampoMusica
                        : riga == kRigaChiamate ? Testo::CampoChiamate
                                                : Testo::CampoPunteggio;
    return componi(tr(Testo::ConfigurazioneIllegibile), {file, std::to_string(riga), tr(campo)});
}

void Configurazione::lingua_Click(int Index) {
    if (!kLingua.contiene(Index)) return;
    spostoSpunta(f.menu(), kLingua, Index);
    s.Lingua = static_cast<uint8_t>(Index);
    applicoLingua();
    Set_Write();
}

void Configurazione::applicoLingua() {
    const Lingua lingua = static_cast<Lingua>(s.Lingua);
    f.lingua(lingua);
    f.testo({Ctl::Text2}, tr(Testo::TestoRegole));
    f.testo({Ctl::Text4}, testoInformazioni(lingua));
    s.Nomi_Accuso = {"", tr(Testo::NomeAssi), tr(Testo::NomeDue), tr(Testo::NomeTre)};
}

void Configurazione::chiamate_tavolo_Click(int Index) {
    if (!kChiamateSulTavolo.contiene(Index)) return;
    spostoSpunta(f.menu(), kChiamateSulTavolo, Index);
    s.Chiamate_Sul_Tavolo = static_cast<uint8_t>(Index);
    Set_Write();
}

void Configurazione::livello_Click(int Index) {
    if (!kLivelli.contiene(Index)) return;
    spostoSpunta(f.menu(), kLivelli, Index);
    s.Livello = static_cast<uint8_t>(Index);
    Set_Write();
}

}  // namespace tressette
