// SPDX-License-Identifier: GPL-3.0-or-later
// A played card's way to the table: a jump to a lift point beside its owner's hand, the call's
// animation if the seat made one, then its place on the table. When the person leads one of the
// first nine tricks, the card waits at the lift point for the person's call.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "table/tavola.h"

namespace tressette {

namespace {
// Where the call list stands while it is closed: off the table.
constexpr double kListaChiusa = 2500;
}  // namespace

void Tavola::muovo_carta_da_giocare() {
    const Rif c = carta(s.Carta_Scelta);
    f.inFondo(c);
    const Posizione sollevata = geometria(v, s.Turno).sollevata.in(v);
    f.muovi(c, sollevata.x, sollevata.y);
    // The person's own card sounded when it was picked; a hand shown as backs loses one.
    if (s.Turno != kPostoDellaPersona) servizi.suona(0);
    if (s.Turno != v.Posto_Finestra) cancella_dorso();
    if (s.Turno == 1 && s.Mano_Num < 10 && s.Primo_Di_Mano == 1) {
        f.muovi({Ctl::List1}, 2600, f.c(Ctl::List1).top);
        s.Pos_Lista = kListaInAttesa;
        f.suggerimento(c, tr(Testo::SuggerimentoChiamata));
        eventi.waitUntil(
            [&] { return s.Pos_Lista == kSenzaChiamata || s.Pos_Lista == kChiamataScelta; });
        f.suggerimento(c, "");
        f.selezione({Ctl::List1}, -1);
        // The list never stays on the table once the call is settled.
        if (f.c(Ctl::List1).left < kLarghezzaTavolo)
            f.muovi({Ctl::List1}, kListaChiusa, f.c(Ctl::List1).top);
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

void Tavola::apriLista() {
    if (s.Pos_Lista != kListaInAttesa) return;
    const Controllo& c = f.c(carta(s.Carta_Scelta));
    f.muovi({Ctl::List1}, c.left + v.Larg_Carta, c.top);
}

void Tavola::chiudiLista() {
    f.muovi({Ctl::List1}, kListaChiusa, f.c(Ctl::List1).top);
    f.selezione({Ctl::List1}, -1);
}

void Tavola::List1_Click(int indice) {
    // A choice counts only while the led card waits for its call: once the card has gone on,
    // a call set afterwards would be one that nobody at the table saw.
    if (s.Pos_Lista != kListaInAttesa) return;
    if (indice < 0 || indice > kStriscio) return;
    s.Segnale[1] = static_cast<uint8_t>(indice);
    chiudiLista();
    s.Pos_Lista = kChiamataScelta;
}

}  // namespace tressette
