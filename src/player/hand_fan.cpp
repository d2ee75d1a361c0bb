// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting a hand and laying the cards of the hand shown face up out as a fan along the bottom of
// the table.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "player/persona.h"
#include "rules/hand_sort.h"

namespace tressette {

void Persona::OrdMieCarte(int Trn) {
    s.Stato_Click = kClickBloccati;
    if (s.Carta_Mostrata == 0) ordinoMano(s, Trn);
    if (Trn != v.Posto_Finestra) return;
    // The cards that lie in the hand: not the one chosen and waiting at its lift point.
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t c = s.Mani[Trn][i];
        if (c == 0 || giocata(c) || f.c(carta(c)).tag != kInMano) continue;
        const Posizione q = postoInMano(v, Trn, i);
        f.inPrimoPiano(carta(c));
        f.muovi(carta(c), q.x, q.y);
    }
    eventi.ritardo(tempi::kManoRiordinata);
}

}  // namespace tressette
