// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pump: every queued event reaches its handler from here, on the game's own stack.
#include "game/gioco.h"

#include <optional>

namespace tressette {

namespace {
// Seed source used when the constructor receives none. It ignores its argument and reads the
// platform clock again at each call, so two calls within the same millisecond give the same seed.
// The lambda holds the platform by reference, so the platform must outlive the generator.
Casuale::FonteSeme semiDalTempo(Piattaforma& p) {
    return [&p](uint64_t) { return static_cast<uint32_t>(p.msDallaMezzanotte()); };
}
}  // namespace

// Members are built in the order gioco.h declares them, whatever the order written here. The
// state, the view, the window, the platform and the pump are declared ahead of the parts because
// contesto() hands them to each part. Moving the pump below persona would hand out an object not
// yet built. The game itself is still incomplete at this point, so a part's constructor must not
// call back into it.
Gioco::Gioco(FinestraDelGioco& finestra, Piattaforma& piattaforma,
             std::optional<Casuale::FonteSeme> semi)
    : f(finestra),
      p(piattaforma),
      casuale(semi ? std::move(*semi) : semiDalTempo(piattaforma)),
      eventi(piattaforma, *this),
      persona(contesto(), *this),
      tavola(contesto()),
      punteggi(contesto()),
      suoni(contesto()),
      configurazione(contesto()),
      informazioni(contesto()),
      aiuti(contesto()),
      partita(contesto()),
      statistiche(contesto()) {
    eventi.passo(s.Ritardo_Base, s.Tempo_Scaduto);
}

Contesto Gioco::contesto() {
    return Contesto{s, v, f, eventi, p, *this};
}

// Callers can notify the result without testing for null: with no observer attached, one shared
// plain Osservatore takes the calls.
Osservatore& Gioco::oss() {
    static Osservatore nessuno;
    return osservatore ? *osservatore : nessuno;
}

// An event passes three stages: the last trick's view, the deal review, then the dispatch by type.
// The first two swallow the person's input, while timers, the end of a tune and the closing of the
// window go past them and still work with either view open. Handlers run inside the waits of the
// match loop, so they often just change the state that a wait is testing.
void Gioco::gestisci(const Evento& e) {
    using T = Evento::Tipo;
    // The control an event names, when it names one.
    const auto controllo = [&]() -> std::optional<Rif> {
        // A negative number means the event names no control, as with a press on the bare table;
        // it must not reach the conversion to a Rif.
        if (e.controllo < 0) return std::nullopt;
        return FinestraDelGioco::rif(e.controllo);
    };
    // MouseSu is left out, so the release that follows a press swallowed below still reaches the
    // switch.
    const bool inputDellaPersona = e.tipo == T::MouseGiu || e.tipo == T::Click ||
                                   e.tipo == T::Tasto || e.tipo == T::Menu ||
                                   e.tipo == T::SceltaLista;
    // The last trick's view closes at the next click or key, which does nothing else.
    if (aiuti.ultimaPresaAperta() && inputDellaPersona) {
        aiuti.chiudiUltimaPresa();
        return;
    }
    // The deal review takes the keys and its buttons; any other input of the person does nothing
    // while it is open.
    if (aiuti.revisioneAperta() && inputDellaPersona) {
        if (e.tipo == T::Tasto) {
            if (e.indice == tasti::kSinistra) aiuti.passoRevisione(-1);
            if (e.indice == tasti::kDestra) aiuti.passoRevisione(1);
            if (e.indice == tasti::kEsc) aiuti.chiudiRevisione();
        } else if (const auto r = controllo(); r && e.tipo == T::Click) {
            // The buttons act on Click alone. The press before it falls through to the return, so
            // one click on Avanti moves one step, not two.
            if (r->ctl == Ctl::Indietro) aiuti.passoRevisione(-1);
            if (r->ctl == Ctl::Avanti) aiuti.passoRevisione(1);
            if (r->ctl == Ctl::Chiudi) aiuti.chiudiRevisione();
        }
        return;
    }
    // A hint's or the guide's line goes at the next click or key.
    if (inputDellaPersona && e.tipo != T::Menu) {
        // Cleared before the dispatch: the H key asks for a hint further down, and clearing
        // afterwards would wipe the new line at once.
        aiuti.togliAvviso();
        aiuti.togliSuggerimento();
    }
    switch (e.tipo) {
        case T::Tasto:
            tasto(e.indice);
            break;
        case T::Timer:
            switch (e.timer) {
                case IdTimer::Timer3:
                    tavola.Timer3_Timer();
                    break;
                default:
                    break;
            }
            break;
        case T::MouseGiu:
            if (const auto r = controllo()) {
                if (r->ctl == Ctl::carta) persona.carta_MouseDown(r->indice, e.bottone);
            } else {
                // A left press on the bare table hurries the game, unless it closes a panel.
                if (e.bottone == 1 && aiuti.puoAffrettare()) eventi.affretta();
                // Both calls run for any mouse button, and after the hurry test, which has to see
                // the panel still open.
                informazioni.Form_MouseDown();
                statistiche.nascondo();
            }
            break;
        case T::MouseSu:
            if (const auto r = controllo(); r && r->ctl == Ctl::carta)
                persona.carta_MouseUp(r->indice, e.bottone);
            break;
        case T::Click:
            if (const auto r = controllo()) {
                // The click can come at any moment; dorsov_Click returns by itself when no draw is
                // on or a card is already picked. Otherwise it sets Carta_Scelta, which ends the
                // wait in Scelta_Cartaro.
                if (r->ctl == Ctl::dorsov) dorsov_Click();
                if (r->ctl == Ctl::Text2) informazioni.text2_Click();
                if (r->ctl == Ctl::Text4) informazioni.Text4_Click();
                if (r->ctl == Ctl::CMDNames) configurazione.CMDNames_Click();
                if (r->ctl == Ctl::TxtStatistiche) statistiche.TxtStatistiche_Click();
                if (r->ctl == Ctl::CMDAzzera) statistiche.CMDAzzera_Click();
            }
            break;
        case T::SceltaLista:
            // The index is the call, 0 to 3, the same number the keyboard passes: V and the second
            // entry both give 1.
            if (const auto r = controllo(); r && r->ctl == Ctl::List1)
                persona.List1_Click(e.indice);
            break;
        case T::TestoCambiato:
            if (const auto r = controllo(); r && r->ctl == Ctl::TxtPlayer)
                configurazione.TxtPlayer_Change(r->indice, e.testo);
            break;
        case T::MenuAperto:
            if (MenuDelGioco::daId(e.voce) == Voce::menu_music) suoni.menu_music_Click();
            break;
        case T::MessaggioChiuso:
        case T::LavoroFinito:
            break;  // kept by the pump
        case T::FineMusica:
            suoni.MMC1_Done(e.indice);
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
                    informazioni.menu_rules_Click();
                    break;
                case Voce::velocita_gioco:
                    configurazione.velocita_gioco_Click(e.indice);
                    break;
                case Voce::personalize_players:
                    configurazione.personalize_players_Click();
                    break;
                case Voce::menu_call_yes:
                    configurazione.menu_call_yes_Click(e.indice);
                    break;
                case Voce::menu_punti:
                    configurazione.menu_punti_Click(e.indice);
                    break;
                case Voce::livello:
                    configurazione.livello_Click(e.indice);
                    break;
                case Voce::lingua:
                    configurazione.lingua_Click(e.indice);
                    break;
                case Voce::menu_card_rustle:
                    configurazione.menu_card_rustle_Click(e.indice);
                    break;
                case Voce::nomusic:
                    suoni.nomusic_Click(e.indice);
                    break;
                case Voce::all:
                    suoni.all_Click(e.indice);
                    break;
                case Voce::canzoni:
                    suoni.canzoni_Click(e.indice);
                    break;
                case Voce::menu_about:
                    informazioni.menu_about_Click();
                    break;
                case Voce::Help:
                    informazioni.help_Click();
                    break;
                case Voce::ultima_presa:
                    // Goes through the game's own method, not straight to aiuti, because the calls
                    // on the table must be hidden around the view.
                    ultimaPresa_Click();
                    break;
                case Voce::suggerimento:
                    aiuti.suggerimento_Click();
                    break;
                case Voce::rivedi:
                    aiuti.rivedi_Click();
                    break;
                case Voce::guida:
                    // Index 1 turns the guide on and any other turns it off, also removing a line
                    // in view, which a menu choice does not clear above.
                    guida_Click(e.indice);
                    break;
                case Voce::chiamate_tavolo:
                    configurazione.chiamate_tavolo_Click(e.indice);
                    tavola.ridisegnoChiamate();  // written or taken off at once
                    break;
                case Voce::menu_statistiche:
                    statistiche.menu_statistiche_Click();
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
