// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's geometry and the animation state, apart from the rules' state: the table's centre
// and the card size in table units, fixed by the first activation of the window, and the step of
// the card that a call animation moves.

namespace tressette {

// The seat of the person at this window: the seat whose card the mouse and the keys choose.
constexpr int kPostoDellaPersona = 1;

struct Vista {
    float Centro_X = 0;
    float Centro_Y = 0;
    float Larg_Carta = 0;
    float Alt_Carta = 0;
    float Passo_Carta = 0;  // the call animations' step, in table units a tick
};

}  // namespace tressette
