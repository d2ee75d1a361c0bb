// SPDX-License-Identifier: GPL-3.0-or-later
// Background music: the MIDI files of the program's music folder, one menu item each. The
// person chooses none, one piece (played once) or all of them in turn, without end.
#include <algorithm>
#include <system_error>

#include "events/pump.h"
#include "events/timer_ids.h"
#include "media/suoni.h"
#include "platform/platform.h"
#include "rules/settings_format.h"

namespace tressette {

namespace {
constexpr std::string_view kEstensione = ".mid";
constexpr int kBraniMassimi = 255;
constexpr int kFinito = 1;  // the player's notify code for a piece that played to its end
}  // namespace

void Suoni::costruiscoMenuMusica() {
    // The folder's pieces, in name order so that the menu is the same on every machine.
    std::vector<std::filesystem::path> file;
    for (const std::filesystem::path& voce : p.archivio().elenco(p.cartellaProgramma() / "music")) {
        if (voce.filename().string().find(kEstensione) != std::string::npos) file.push_back(voce);
    }
    if (file.size() > kBraniMassimi) file.resize(kBraniMassimi);

    MenuDelGioco& m = f.menu();
    const int genitore = m.posizione(Voce::menu_music);
    brani.assign(1, {});
    for (size_t k = 1; k <= file.size(); ++k) {
        const std::string nome = file[k - 1].filename().string();
        const std::string caption = nome.substr(0, nome.find(kEstensione));
        if (k == 1)
            m.caption(Voce::canzoni, 1, caption);
        else
            m.aggiungi(Voce::canzoni, static_cast<int>(k), caption, genitore);
        brani.push_back(file[k - 1]);
    }
    // Without a piece the menu holds only "Nessuna" and "MODO SEQUENZIALE".
    if (file.empty()) m.rimuovi(Voce::canzoni, 1);

    if (s.Musica == kMusicaSequenziale && !file.empty()) {
        m.checked(Voce::all, 0, true);
        s.Musica_Sequenziale = true;
        s.Musica = 0;
        MMC1_Done(kFinito);
    } else {
        s.Musica = 0;
        m.checked(Voce::nomusic, 0, true);
    }
}

void Suoni::canzoni_Click(int Index) {
    if (Index < 1 || Index >= static_cast<int>(brani.size())) return;
    MenuDelGioco& m = f.menu();
    for (size_t k = 1; k < brani.size(); ++k) m.checked(Voce::canzoni, static_cast<int>(k), false);
    m.checked(Voce::canzoni, Index, true);
    m.checked(Voce::nomusic, 0, false);
    m.checked(Voce::all, 0, false);
    s.Musica_Sequenziale = false;
    s.Musica = 0;
    p.musica().chiudi();
    if (apro(brani[Index]) == Apertura::Aperto) p.musica().suona(false);
    servizi.Set_Write();
}

void Suoni::nomusic_Click(int /*Index*/) {
    MenuDelGioco& m = f.menu();
    for (size_t k = 1; k < brani.size(); ++k) m.checked(Voce::canzoni, static_cast<int>(k), false);
    m.checked(Voce::nomusic, 0, true);
    m.checked(Voce::all, 0, false);
    s.Musica_Sequenziale = false;
    s.Musica = 0;
    ++richieste_;  // a piece still being checked is not started
    servizi.Set_Write();
    p.musica().chiudi();
}

void Suoni::all_Click(int /*Index*/) {
    MenuDelGioco& m = f.menu();
    for (size_t k = 1; k < brani.size(); ++k) m.checked(Voce::canzoni, static_cast<int>(k), false);
    m.checked(Voce::nomusic, 0, false);
    m.checked(Voce::all, 0, true);
    s.Musica_Sequenziale = true;
    s.Musica = kMusicaSequenziale;
    servizi.Set_Write();
    s.Musica = 0;
    MMC1_Done(kFinito);
}

void Suoni::MMC1_Done(int NotifyCode) {
    const int n = static_cast<int>(brani.size()) - 1;
    if (NotifyCode != kFinito || !f.menu().checked(Voce::all) || n < 1) return;
    MenuDelGioco& m = f.menu();
    // A piece that cannot be opened is passed over, so that the sequence goes on.
    for (int tentativo = 0; tentativo < n; ++tentativo) {
        if (s.Musica >= n) s.Musica = 0;
        s.Musica += 1;
        m.checked(Voce::canzoni, s.Musica == 1 ? n : s.Musica - 1, false);
        m.checked(Voce::canzoni, s.Musica, true);
        p.musica().chiudi();
        switch (apro(brani[s.Musica])) {
            case Apertura::Aperto:
                p.musica().suona(true);
                return;
            case Apertura::Superata:
                return;
            case Apertura::Illeggibile:
                break;
        }
    }
}

Suoni::Apertura Suoni::apro(const std::filesystem::path& brano) {
    // A piece's file is read through to check it (a long read for a large file) off the
    // window's thread; a choice of music made meanwhile takes over from this one.
    const int richiesta = ++richieste_;
    LettoreMusica& lettore = p.musica();
    const bool leggibile =
        eventi.inDisparte([&lettore, brano] { return lettore.controlla(brano); });
    if (richiesta != richieste_) return Apertura::Superata;
    return leggibile && lettore.apri(brano) ? Apertura::Aperto : Apertura::Illeggibile;
}

void Suoni::menu_music_Click() {
    f.visibile({Ctl::Text4}, false);
}

}  // namespace tressette
