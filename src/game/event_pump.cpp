// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pump: every queued event reaches its handler from here, on the game's own stack.
#include "game/gioco.h"

#include <optional>

namespace tressette {

namespace {
Casuale::FonteSeme semiDalTempo(Piattaforma& p) {
    return [&p] { return static_cast<uint32_t>(p.msDallaMezzanotte()); };
}
}  // namespace

Gioco::Gioco(FinestraDelGioco& finestra, Piattaforma& piattaforma,
             std::optional<Casuale::FonteSeme> semi)
    : f(finestra), p(piattaforma), casuale(semi ? std::move(*semi) : semiDalTempo(piattaforma)) {}

Osservatore& Gioco::oss() {
    static Osservatore nessuno;
    return osservatore ? *osservatore : nessuno;
}

void Gioco::runPendingEvents() {
    Evento e;
    while (p.prossimoEvento(e)) gestisci(e);
}

void Gioco::waitUntilTime(double ms) {
    Evento e;
    for (;;) {
        while (p.adessoMs() < ms && p.prossimoEvento(e)) gestisci(e);
        if (p.adessoMs() >= ms) return;
        p.attendi(ms);
    }
}

int Gioco::MsgBox(const std::string& testo, const std::string& titolo) {
    // Every box has its own id and answer: a box opened by a handler while another box waits
    // returns only when its own box closes.
    const int id = ++ultimoMessaggio_;
    p.apriMessaggio(testo, titolo, id);
    waitUntil([&] { return risposteMessaggi_.count(id) != 0; });
    const int risposta = risposteMessaggi_[id];
    risposteMessaggi_.erase(id);
    return risposta;
}

void Gioco::gestisci(const Evento& e) {
    using T = Evento::Tipo;
    // The control an event names, when it names one.
    const auto controllo = [&]() -> std::optional<Rif> {
        if (e.controllo < 0) return std::nullopt;
        return FinestraDelGioco::rif(e.controllo);
    };
    switch (e.tipo) {
        case T::Timer:
            switch (e.timer) {
                case IdTimer::Timer1:
                    Timer1_Timer();
                    break;
                case IdTimer::Timer3:
                    Timer3_Timer();
                    break;
                case IdTimer::EOcarta:
                    EOcarta_Timer();
                    break;
                case IdTimer::NScarta:
                    NScarta_Timer();
                    break;
                default:
                    break;
            }
            break;
        case T::MouseGiu:
            if (const auto r = controllo()) {
                if (r->ctl == Ctl::carta) carta_MouseDown(r->indice, e.bottone);
            } else {
                Form_MouseDown();  // a press on the bare table
            }
            break;
        case T::MouseSu:
            if (const auto r = controllo(); r && r->ctl == Ctl::carta)
                carta_MouseUp(r->indice, e.bottone);
            break;
        case T::Click:
            if (const auto r = controllo()) {
                if (r->ctl == Ctl::dorsov) dorsov_Click();
                if (r->ctl == Ctl::Text2) text2_Click();
                if (r->ctl == Ctl::Text4) Text4_Click();
                if (r->ctl == Ctl::CMDNames) CMDNames_Click();
            }
            break;
        case T::SceltaLista:
            if (const auto r = controllo(); r && r->ctl == Ctl::List1) List1_Click(e.indice);
            break;
        case T::TestoCambiato:
            if (const auto r = controllo(); r && r->ctl == Ctl::TxtPlayer)
                TxtPlayer_Change(r->indice, e.testo);
            break;
        case T::MenuAperto:
            if (MenuDelGioco::daId(e.voce) == Voce::menu_music) menu_music_Click();
            break;
        case T::MessaggioChiuso:
            risposteMessaggi_[e.id] = e.indice;
            break;
        case T::FineMusica:
            MMC1_Done(e.indice);
            break;
        case T::Chiusura:
            Form_Unload();
            break;
        case T::Menu:
            // A disabled item cannot be chosen; a click that raced with its disabling is dropped.
            if (!f.menu().raggiungibile(MenuDelGioco::daId(e.voce), e.indice)) break;
            switch (MenuDelGioco::daId(e.voce)) {
                case Voce::menu_replay:
                    menu_replay_Click();
                    break;
                case Voce::menu_NewGame:
                    menu_NewGame_Click();
                    break;
                case Voce::continue_:
                    continue_Click();
                    break;
                case Voce::menu_rules:
                    menu_rules_Click();
                    break;
                case Voce::velocita_gioco:
                    velocita_gioco_Click(e.indice);
                    break;
                case Voce::personalize_players:
                    personalize_players_Click();
                    break;
                case Voce::menu_call_yes:
                    menu_call_yes_Click(e.indice);
                    break;
                case Voce::menu_punti:
                    menu_punti_Click(e.indice);
                    break;
                case Voce::livello:
                    livello_Click(e.indice);
                    break;
                case Voce::menu_card_rustle:
                    menu_card_rustle_Click(e.indice);
                    break;
                case Voce::nomusic:
                    nomusic_Click(e.indice);
                    break;
                case Voce::all:
                    all_Click(e.indice);
                    break;
                case Voce::canzoni:
                    canzoni_Click(e.indice);
                    break;
                case Voce::menu_about:
                    menu_about_Click();
                    break;
                case Voce::Help:
                    help_Click();
                    break;
                case Voce::menu_quit:
                    menu_quit_Click();
                    break;
                default:
                    break;  // menus that only open their items
            }
            break;
    }
}

}  // namespace tressette
