// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The person at seat 1: a card chosen by a click on the hand, refused when it does not follow
// the suit led, a card held up with the right button, and the hand laid out as a fan.

#include "form/context.h"

namespace tressette {

class Persona : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void carta_MouseDown(int Index, int Button);
    void carta_MouseUp(int Index, int Button);
    // Sorts a seat's hand; for the window's own seat, lays the cards out as a fan along the
    // bottom.
    void OrdMieCarte(int Trn);
};

}  // namespace tressette
