// SPDX-License-Identifier: GPL-3.0-or-later
// The calls' animations, between the lift point and the table place: the volo card darts
// towards the middle of the table, the busso card knocks twice, the striscio card slides a
// little to the right. Like the gathering, the card is put once a display frame where the time
// elapsed says, at the same pace at every speed; hurried, it goes at once where its animation
// ends.
#include "events/pump.h"
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "rules/calls_shown.h"
#include "table/tavola.h"

namespace tressette {

namespace {
constexpr double kVoloVerticale = 42;  // up from the bottom, down from the top
constexpr double kVoloLaterale = 32;   // from either side towards the middle
constexpr double kStrisciata = 10.2;
constexpr double kBussata = 0.3;  // the knock, in tempi::kBussoColpoMs
}  // namespace

bool Tavola::chiamataVista(uint8_t chiamata) const {
    return chiamataMostrata(chiamata, s.Carta_Scelta, s.Turno == s.Primo_Di_Mano, s.Carte_Giocate,
                            s.Regole);
}

void Tavola::liscio() {
    if (!chiamataVista(kVolo)) return;
    const Rif c = carta(s.Carta_Scelta);
    const double x0 = f.c(c).left, y0 = f.c(c).top;
    servizi.suona(1);
    // Towards the middle of the table: up or down from the bottom and the top, sideways from
    // the sides.
    const GeometriaPosto& g = geometria(v, s.Turno);
    if (g.voloVerticale != 0) {
        scivola(c, x0, y0, x0, y0 + g.voloVerticale * kVoloVerticale, tempi::kVoloVerticaleMs,
                false);
    } else {
        scivola(c, x0, y0, x0 + g.voloLaterale * kVoloLaterale, y0, tempi::kVoloLateraleMs, false);
    }
    eventi.ritardo(tempi::kFineChiamata);
}

void Tavola::busso() {
    if (!chiamataVista(kBusso)) return;
    const Rif c = carta(s.Carta_Scelta);
    const double x0 = f.c(c).left, y = f.c(c).top;
    // The first knock moves the card to the right, and it drifts on at the knock's pace through
    // the pause until the second knock; then it comes back to where it started as it went.
    const double durata = tempi::kBussoColpoMs + tempi::kBussoPausa * tempi::kMsPerUnita /
                                                     static_cast<double>(s.Ritardo_Base);
    const double x1 = x0 + kBussata * durata / tempi::kBussoColpoMs;
    servizi.suona(2);
    scivola(c, x0, y, x1, y, durata, false);
    servizi.suona(2);
    scivola(c, x1, y, x0, y, durata, false);
    eventi.ritardo(tempi::kFineChiamata);
}

void Tavola::striscio() {
    if (!chiamataVista(kStriscio)) return;
    const Rif c = carta(s.Carta_Scelta);
    const double x0 = f.c(c).left, y = f.c(c).top;
    servizi.suona(3);
    scivola(c, x0, y, x0 + kStrisciata, y, tempi::kStriscioMs, false);
    eventi.ritardo(tempi::kFineChiamata);
}

}  // namespace tressette
