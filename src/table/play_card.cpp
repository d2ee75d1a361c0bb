// SPDX-License-Identifier: GPL-3.0-or-later
// A played card's way to the table: a jump to a lift point beside its owner's hand (the person's
// card is already there: it was lifted while the person chose its call), the call's animation if
// the seat made one, then its place on the table.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "table/tavola.h"

namespace tressette {

void Tavola::sollevo_carta() {
    const Rif c = carta(s.Carta_Scelta);
    f.inFondo(c);
    const Posizione sollevata = geometria(v, s.Turno).sollevata.in(v);
    f.muovi(c, sollevata.x, sollevata.y);
}

void Tavola::muovo_carta_da_giocare(bool sollevata) {
    const Rif c = carta(s.Carta_Scelta);
    if (!sollevata) {
        // The person's own card sounded when it was picked and was lifted then; a seat that
        // chooses elsewhere lifts its card here, and a hand shown as backs loses one.
        sollevo_carta();
        servizi.suona(0);
        if (s.Turno != v.Posto_Finestra) cancella_dorso();
    }
    const Posizione posto = postoSulTavolo(v, s.Turno);
    const Eventi::Sequenza insieme(eventi);  // one hurry ends the whole call
    const uint8_t chiamata = s.Segnale[s.Turno];
    const bool vista = chiamata != kNessuna && chiamataVista(chiamata);
    switch (chiamata) {
        case kVolo:
            liscio();
            break;
        case kBusso:
            busso();
            break;
        case kStriscio:
            striscio();
            break;
        default:
            f.muovi(c, posto.x, posto.y);
            return;
    }
    f.muovi(c, posto.x, posto.y);
    if (vista) segnoChiamata(s.Turno, chiamata);
    eventi.ritardo(tempi::kDopoChiamata);
}

}  // namespace tressette
