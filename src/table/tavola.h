// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table: the seat labels, the computer hands' backs, the clock, a played card's way to its
// place with the calls' animations, and the gathering of a trick.

#include <array>
#include <cstdint>

#include "form/context.h"

namespace tressette {

class Tavola : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void Posiziona_Players();
    // The playing seat's row of backs, one back fewer.
    void cancella_dorso();
    void Timer3_Timer();
    // The card in Carta_Scelta of the seat in Turno, just played, to its place on the table:
    // first to its lift point beside the seat's hand, unless it stands there already
    // (`sollevata`: the person's card, lifted while the person chose its call), then the call's
    // animation if the seat made one.
    void muovo_carta_da_giocare(bool sollevata = false);
    // The jump to the lift point alone.
    void sollevo_carta();
    void liscio();
    void busso();
    void striscio();
    void muovo_carte_prese();

    // The aid "Chiamate sul tavolo": each call shown is written beside its card on the table
    // until the trick is gathered. ridisegnoChiamate writes or takes off the calls of the trick
    // in progress as the option (and nascondoChiamate, for a view over the table) now says.
    void ridisegnoChiamate();
    void nascondoChiamate(bool nascoste);

  private:
    // Moves a card from (x0, y0) to (x1, y1) in durataMs, once a display frame where the time
    // elapsed puts it, shrinking it to nothing on the way when `restringi`; hurried, at its end.
    void scivola(Rif carta, double x0, double y0, double x1, double y1, double durataMs,
                 bool restringi);
    bool chiamataVista(uint8_t chiamata) const;  // the call of the card in play is shown

    // The calls shown in the trick in progress, by seat, and where each is written.
    struct ChiamataSulTavolo {
        uint8_t chiamata = 0;  // 0: none
        bool scritta = false;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    void segnoChiamata(int posto, uint8_t chiamata);  // a call shown, written when the aid is on
    void scrivoChiamata(int posto);
    void tolgoChiamata(int posto);
    void tolgoChiamate();                          // at the gathering: taken off and forgotten
    std::array<ChiamataSulTavolo, 5> chiamate_{};  // seats 1..4
    bool chiamateNascoste_ = false;
};

}  // namespace tressette
