// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_platform.h"

namespace tressette {

// Translates actions named in the game's terms into events of the headless platform. Each method
// asks the window form or the menu for the control's slot or id and hands it to an inherited call,
// directly or through another method here; the class keeps no state of its own.
void PiattaformaDiProva::premiCarta(int codice, int bottone) {
    premi(FinestraDelGioco::slot(carta(codice)), bottone);
}

void PiattaformaDiProva::rilasciaCarta(int codice, int bottone) {
    rilascia(FinestraDelGioco::slot(carta(codice)), bottone);
}

void PiattaformaDiProva::clickCarta(int codice, int bottone) {
    premiCarta(codice, bottone);
    rilasciaCarta(codice, bottone);
}

void PiattaformaDiProva::clickMazzo() {
    click(FinestraDelGioco::slot({Ctl::dorsov}));
}

void PiattaformaDiProva::scegli(Voce voce, int indice) {
    sceltaMenu(MenuDelGioco::id(voce), indice);
}

void PiattaformaDiProva::apriMenu(Voce voce) {
    aperturaMenu(MenuDelGioco::id(voce));
}

// The index goes through unchanged; PersonaAutomatica passes the call's own code, so the list's
// numbering has to agree with it.
void PiattaformaDiProva::clickLista(int indice) {
    sceltaLista(FinestraDelGioco::slot({Ctl::List1}), indice);
}

void PiattaformaDiProva::scriviNome(int indice, const std::string& testo) {
    scriviTesto(FinestraDelGioco::slot({Ctl::TxtPlayer, indice}), testo);
}

void PiattaformaDiProva::clickOK() {
    click(FinestraDelGioco::slot({Ctl::CMDNames}));
}

void PiattaformaDiProva::clickPannello(Ctl ctl) {
    click(FinestraDelGioco::slot({ctl}));
}

}  // namespace tressette
