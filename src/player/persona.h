// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The person at this window, at seat 1, as a seat of the table: when its turn comes it waits for
// a click (or a key) on a card of the hand, refuses a card that does not follow the suit led,
// lifts the card chosen and, when the person leads one of the first tricks, waits there for the
// call chosen from the call list; then it hands the whole move to the game. Besides: a card held
// up with the right button, and the hand laid out as a fan.

#include <cstdint>

#include "form/context.h"
#include "rules/seat.h"

namespace tressette {

// What the rest of the game does around the person's choice, beyond the person's own controls.
class AttornoAllaScelta {
  public:
    virtual ~AttornoAllaScelta() = default;
    // The person's turn starts (its clicks count): the aids' menu and the guide's line.
    virtual void sceltaIniziata() = 0;
    // A card was chosen (Carta_Scelta): the keys' bar and the hint taken off, the aids' menu, and
    // the card lifted to its lift point beside the hand.
    virtual void sceltaFatta() = 0;
};

class Persona : public ParteDelGioco, public Posto {
  public:
    static constexpr uint8_t kPosto = kPostoDellaPersona;  // the seat the person plays

    Persona(const Contesto& c, AttornoAllaScelta& attorno) : ParteDelGioco(c), attorno_(attorno) {}

    // --- Posto ---
    // Waits, letting events run, for the person's card and, on a lead of the first tricks, for
    // its call; the card stays at its lift point and the move goes to `consegna`.
    void tocca(const Stato& stato, Consegna consegna) override;
    bool allaFinestra() const override { return true; }

    void carta_MouseDown(int Index, int Button);
    void carta_MouseUp(int Index, int Button);
    // Sorts a seat's hand; for the window's own seat, lays the cards out as a fan along the
    // bottom.
    void OrdMieCarte(int Trn);

    // The call list beside the led card waiting at its lift point: a choice from it, and the list
    // opened and closed again by the keys (the card still waits).
    void List1_Click(int indice);
    void apriLista();
    void chiudiLista();

  private:
    // The call of the led card at its lift point: the person's choice from the list, or none.
    uint8_t chiamataAlSollevamento();

    AttornoAllaScelta& attorno_;
    uint8_t chiamata_ = 0;  // the call chosen from the list for the card waiting
};

}  // namespace tressette
