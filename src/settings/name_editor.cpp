// SPDX-License-Identifier: GPL-3.0-or-later
// The player-name editor: a small panel on the table with four name boxes and an OK button,
// open before the first card of a dealer draw. Closing it starts the draw over.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "platform/platform.h"
#include "rules/player_names.h"
#include "settings/configurazione.h"

namespace tressette {

namespace {
constexpr Colore kGialloPallido{255, 255, 192};
constexpr Colore kGiallo{255, 255, 0};
constexpr double kPuntiEditor = 8;
constexpr double kColonnaBox = 74;
}  // namespace

void Configurazione::personalize_players_Click() {
    Superficie& sup = f.superficie();
    sup.cancella();
    s.Messaggio = kMessaggioNomi;
    sup.rettangoloPieno(0, 0, 158, 30, kGialloPallido);
    sup.dimensioneFont(kPuntiEditor);
    sup.coloreTesto(kNero);
    sup.posizione(0, 5);
    sup.scrivi(tr(Testo::NomiDeiGiocatori), true);
    sup.rettangolo(0, 30, 158, 170, kGiallo);
    sup.dimensioneFont(kPuntiEditor);
    sup.coloreTesto(kBianco);
    const double h = f.c(Ctl::TxtPlayer, 1).height;
    for (int i = 1; i <= 4; ++i) {
        const Rif box{Ctl::TxtPlayer, i};
        f.muovi(box, kColonnaBox, (i - 1) * h + 32);
        f.visibile(box, true);
        sup.posizione(5, f.c(box).top + 1);
        f.testo(box, s.Nomi_Giocatori[i]);
        sup.scrivi(i == 1 ? tr(Testo::GiocatoreUno) : tr(Testo::Giocatore) + std::to_string(i),
                   true);
    }
    const Controllo& ultimo = f.c(Ctl::TxtPlayer, 4);
    f.muovi({Ctl::CMDNames}, kColonnaBox, ultimo.top + ultimo.height + 5);
    f.visibile({Ctl::CMDNames}, true);
}

void Configurazione::TxtPlayer_Change(int Index, const std::string& testo) {
    if (Index < 1 || Index > 4) return;
    // The box keeps only what the settings file can store: no comma, no line break, no leading
    // space, at most seven characters.
    const std::string nome = nomeAmmesso(testo);
    f.testo({Ctl::TxtPlayer, Index}, nome);
    s.Nomi_Giocatori[Index] = nome;
}

void Configurazione::CMDNames_Click() {
    Set_Write();
    for (int i = 1; i <= 4; ++i) f.visibile({Ctl::TxtPlayer, i}, false);
    f.visibile({Ctl::CMDNames}, false);
    f.superficie().cancella();
    s.Messaggio = kMessaggioSorteggioDaCapo;
}

}  // namespace tressette
