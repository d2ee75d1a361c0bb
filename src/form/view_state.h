// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's geometry apart from the rules' state: the table's centre and the card size in
// table units, fixed by the first activation of the window, and the seat the window shows the
// table from.

namespace tressette {

// The seat of the person at this window: the seat whose card the mouse and the keys choose.
constexpr int kPostoDellaPersona = 1;

struct Vista {
    float Centro_X = 0;
    float Centro_Y = 0;
    float Larg_Carta = 0;
    float Alt_Carta = 0;
    // The seat this window shows the table from: its hand lies face up at the bottom and every
    // other seat's place follows from it (form/seat_geometry.h). The person's own seat.
    int Posto_Finestra = kPostoDellaPersona;
};

}  // namespace tressette
