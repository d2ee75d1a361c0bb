// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This game's window on the generic window model: its controls by their names (the 41 card
// pictures, the deck, the backs, the title, the call list, the panels, the name editor, the
// declaration boxes, the clock and its lines), its menus, its pictures, and where each control
// starts. The game reaches every control and menu item through these names.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "form/texts.h"
#include "rules/card.h"
#include "view/window_model.h"

namespace tressette {

// The controls, by the game's names for them. Arrays: carta 0..40, TxtPlayer 1..4, TxtAccuso
// 1..4; single controls use index 0.
enum class Ctl : uint8_t {
    carta,
    dorsov,
    dorsoo,
    testo,
    List1,
    Text2,
    Text4,
    TxtPlayer,
    CMDNames,
    TxtAccuso,
    txtOrologio,
    Line1,
    Line2,
    Evidenza,  // a bar over the card the keys or a hint point at
    Avviso,    // one line on the table: a hint, the guide, the last trick
    Indietro,  // the deal review's buttons: a card back, a card on, close
    Avanti,
    Chiudi,
    TxtStatistiche,  // the record's panel
    CMDAzzera,       // its button that empties the record
};

struct Rif {
    Ctl ctl;
    int indice = 0;
    friend bool operator==(const Rif&, const Rif&) = default;
};
constexpr Rif carta(int c) {
    return {Ctl::carta, c};
}

// Menu items by the game's names for them; arrays keep the game's indexes.
enum class Voce : uint8_t {
    menu_game,
    menu_replay,
    menu_NewGame,
    continue_,  // "Continua"
    menu_rules,
    menu_opzioni,
    game_rate,
    velocita_gioco,  // velocita_gioco, 1..3
    personalize_players,
    menu_call,
    menu_call_yes,  // 1..2
    menu_score,
    menu_punti,  // 0..1
    menu_livello,
    livello,  // 0..2
    menu_lingua,
    lingua,  // 0 Italiano, 1 English
    menu_sounds,
    fruscio,
    menu_card_rustle,  // 0..1
    menu_music,
    nomusic,  // 0
    all,      // 0
    canzoni,  // 1..n
    menu_about,
    Help,
    menu_aiuti,
    ultima_presa,
    suggerimento,
    rivedi,
    menu_guida,
    guida,  // 0 No, 1 Si
    menu_quit,
    menu_statistiche,  // "Statistiche"
    menu_chiamate_tavolo,
    chiamate_tavolo,  // 0 No, 1 Si
};

// The pictures: the 40 faces take the numbers of their cards, then the two backs and the title.
constexpr Immagine immagineCarta(int codice) {
    return Immagine{static_cast<uint16_t>(codice)};
}
constexpr Immagine kDorsoVerticale{kCarte + 1};
constexpr Immagine kDorsoOrizzontale{kCarte + 2};
constexpr Immagine kImmagineTitolo{kCarte + 3};

// The game's menus on the generic menu: the same operations, by Voce.
class MenuDelGioco {
  public:
    explicit MenuDelGioco(Menu& menu) : m_(menu) {}

    int aggiungi(Voce voce, int indice, std::string caption, int genitore = -1);
    void rimuovi(Voce voce, int indice) { m_.rimuovi(id(voce), indice); }
    int posizione(Voce voce, int indice = 0) const { return m_.posizione(id(voce), indice); }
    const VoceMenu& voce(Voce voce, int indice = 0) const { return m_.voce(id(voce), indice); }
    bool esiste(Voce voce, int indice = 0) const { return m_.esiste(id(voce), indice); }

    void checked(Voce voce, int indice, bool valore) { m_.checked(id(voce), indice, valore); }
    void enabled(Voce voce, int indice, bool valore) { m_.enabled(id(voce), indice, valore); }
    void caption(Voce voce, int indice, std::string valore) {
        m_.caption(id(voce), indice, std::move(valore));
    }
    bool checked(Voce voce, int indice = 0) const { return m_.checked(id(voce), indice); }
    bool enabled(Voce voce, int indice = 0) const { return m_.enabled(id(voce), indice); }
    bool raggiungibile(Voce voce, int indice = 0) const {
        return m_.raggiungibile(id(voce), indice);
    }

    const std::vector<VoceMenu>& voci() const { return m_.voci(); }
    uint64_t versione() const { return m_.versione(); }

    static int id(Voce voce) { return static_cast<int>(voce); }
    static Voce daId(int voce) { return static_cast<Voce>(voce); }
    // The name readers of the model know the item by.
    static const char* nome(Voce voce);

  private:
    Menu& m_;
};

// The controls' positions in the generic model.
namespace posizioni {
// First slot of each control kind in the control list.
constexpr int kPrimaCarta = 0;  // carta(0..40)
constexpr int kDorsov = 41;
constexpr int kDorsoo = 42;
constexpr int kTesto = 43;
constexpr int kList1 = 44;
constexpr int kText2 = 45;
constexpr int kText4 = 46;
constexpr int kPrimoTxtPlayer = 46;  // TxtPlayer(1..4) at 47..50
constexpr int kCMDNames = 51;
constexpr int kPrimoTxtAccuso = 51;  // TxtAccuso(1..4) at 52..55
constexpr int kOrologio = 56;
constexpr int kLine1 = 57;
constexpr int kLine2 = 58;
constexpr int kEvidenza = 59;
constexpr int kAvviso = 60;
constexpr int kIndietro = 61;
constexpr int kAvanti = 62;
constexpr int kChiudi = 63;
constexpr int kStatistiche = 64;
constexpr int kAzzera = 65;
}  // namespace posizioni

class FinestraDelGioco {
  public:
    explicit FinestraDelGioco(const MisureTesto& misure, Lingua lingua = Lingua::Italiano);

    // Gives the window's own texts (caption, menus, call list, button) in a language.
    void lingua(Lingua lingua);

    // The position of a control in the generic model, and back.
    static int slot(Rif r) {
        using namespace posizioni;
        switch (r.ctl) {
            case Ctl::carta:
                return entro(r, 0, kCarte) + kPrimaCarta;
            case Ctl::dorsov:
                return kDorsov;
            case Ctl::dorsoo:
                return kDorsoo;
            case Ctl::testo:
                return kTesto;
            case Ctl::List1:
                return kList1;
            case Ctl::Text2:
                return kText2;
            case Ctl::Text4:
                return kText4;
            case Ctl::TxtPlayer:
                return entro(r, 1, kPosti) + kPrimoTxtPlayer;
            case Ctl::CMDNames:
                return kCMDNames;
            case Ctl::TxtAccuso:
                return entro(r, 1, kPosti) + kPrimoTxtAccuso;
            case Ctl::txtOrologio:
                return kOrologio;
            case Ctl::Line1:
                return kLine1;
            case Ctl::Line2:
                return kLine2;
            case Ctl::Evidenza:
                return kEvidenza;
            case Ctl::Avviso:
                return kAvviso;
            case Ctl::Indietro:
                return kIndietro;
            case Ctl::Avanti:
                return kAvanti;
            case Ctl::Chiudi:
                return kChiudi;
            case Ctl::TxtStatistiche:
                return kStatistiche;
            case Ctl::CMDAzzera:
                return kAzzera;
        }
        throw std::out_of_range("controllo sconosciuto");
    }
    static Rif rif(int posizione);

    const Controllo& c(Rif r) const { return f_.c(slot(r)); }
    const Controllo& c(Ctl ctl, int indice = 0) const { return c(Rif{ctl, indice}); }
    const std::vector<Controllo>& controlli() const { return f_.controlli(); }
    const std::vector<int>& ordine() const { return f_.ordine(); }
    void ordine(std::vector<int> ordine) { f_.ordineIniziale(std::move(ordine)); }
    bool esiste(Rif r) const { return f_.esiste(slot(r)); }

    void muovi(Rif r, double left, double top) { f_.muovi(slot(r), left, top); }
    void muovi(Rif r, double left, double top, double width, double height) {
        f_.muovi(slot(r), left, top, width, height);
    }
    void larghezza(Rif r, double width) { f_.larghezza(slot(r), width); }
    void visibile(Rif r, bool valore) { f_.visibile(slot(r), valore); }
    void tag(Rif r, std::string valore) { f_.tag(slot(r), std::move(valore)); }
    void suggerimento(Rif r, std::string valore) { f_.suggerimento(slot(r), std::move(valore)); }
    void immagine(Rif r, Immagine valore) { f_.immagine(slot(r), valore); }
    void testo(Rif r, std::string valore) { f_.testo(slot(r), std::move(valore)); }
    void voci(Rif r, std::vector<std::string> valore) { f_.voci(slot(r), std::move(valore)); }
    void selezione(Rif r, int voce) { f_.selezione(slot(r), voce); }
    void inPrimoPiano(Rif r) { f_.inPrimoPiano(slot(r)); }
    void inFondo(Rif r) { f_.inFondo(slot(r)); }

    // The text boxes of the name editor, created at start-up as copies of TxtPlayer(1).
    void creaCopia(Rif r);

    const std::string& caption() const { return f_.caption; }
    Superficie& superficie() { return f_.superficie(); }
    const Superficie& superficie() const { return f_.superficie(); }
    MenuDelGioco& menu() { return menu_; }
    const MenuDelGioco& menu() const { return menu_; }
    uint64_t versione() const { return f_.versione(); }

    // The generic model, for the platform that renders it.
    Finestra& finestra() { return f_; }
    const Finestra& finestra() const { return f_; }

  private:
    // The index of a control of an array, checked against the array's range.
    static int entro(Rif r, int lo, int hi) {
        if (r.indice < lo || r.indice > hi)
            throw std::out_of_range("indice di controllo fuori intervallo");
        return r.indice;
    }

    Finestra f_;
    MenuDelGioco menu_;
};

}  // namespace tressette
