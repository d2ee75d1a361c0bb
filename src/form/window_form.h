// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This game's window on the generic window model: its controls by their names (the 41 card
// pictures, the deck, the backs, the title, the call list, the panels, the name editor, the
// declaration boxes, the clock and its lines, each kind listed in form/controls.h), its menus
// (listed in form/menu_items.h) and its pictures. The game reaches every control and menu item
// through these names.

#include <cstdint>
#include <string>

#include "form/controls.h"
#include "form/menu_items.h"
#include "form/texts.h"
#include "rules/card.h"
#include "view/window_model.h"

namespace tressette {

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

  private:
    Menu& m_;
};

class FinestraDelGioco {
  public:
    explicit FinestraDelGioco(const MisureTesto& misure, Lingua lingua = Lingua::Italiano);

    // Gives the window's own texts (caption, menus, call list, button) in a language.
    void lingua(Lingua lingua);

    // The position of a control in the generic model, and back.
    static int slot(Rif r) { return slotDi(r); }
    static Rif rif(int posizione) { return rifDi(posizione); }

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
    Finestra f_;
    MenuDelGioco menu_;
};

}  // namespace tressette
