// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless platform with the person's input named as the game names it: a click on card 12,
// on the deck, on the call list's item 2, the menu item "Continua"...

#include <string>

#include "form/window_form.h"
#include "platform/headless/headless_platform.h"

namespace tressette {

class PiattaformaDiProva : public PiattaformaHeadless {
  public:
    using PiattaformaHeadless::PiattaformaHeadless;

    void clickCarta(int codice, int bottone = 1);  // press and release
    void premiCarta(int codice, int bottone);
    void rilasciaCarta(int codice, int bottone);
    void clickMazzo();
    void scegli(Voce voce, int indice = 0);
    void apriMenu(Voce voce);
    void clickLista(int indice);
    void scriviNome(int indice, const std::string& testo);
    void clickOK();
    void clickPannello(Ctl ctl);
};

}  // namespace tressette
