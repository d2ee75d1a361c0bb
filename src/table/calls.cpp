// SPDX-License-Identifier: GPL-3.0-or-later
// The calls' animations, between the lift point and the table place: the volo card darts
// towards the middle of the table, the busso card knocks twice, the striscio card slides a
// little to the right. Two motion timers move the card a step every tick while the call waits.
#include <cmath>

#include "events/pump.h"
#include "events/timer_ids.h"
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "rules/calls_shown.h"
#include "table/tavola.h"

namespace tressette {

namespace {
constexpr double kVoloVerticale = 40;
constexpr double kVoloLaterale = 30;
constexpr double kStrisciata = 10;
constexpr double kBussata = 0.2;
}  // namespace

template <typename Arrivata, typename Passo>
void Tavola::muoviFinche(Arrivata arrivata, Passo passo) {
    // Hurried, the card goes at once where the remaining ticks would have taken it.
    const uint32_t da = eventi.inizioAttesa();
    eventi.waitUntil([&] { return arrivata() || eventi.affrettato(da); });
    while (!arrivata()) passo();
}

bool Tavola::chiamataVista(uint8_t chiamata) const {
    return chiamataMostrata(chiamata, s.Carta_Scelta, s.Turno == s.Primo_Di_Mano, s.Carte_Giocate,
                            s.Regole);
}

void Tavola::liscio() {
    if (!chiamataVista(kVolo)) return;
    const Rif c = carta(s.Carta_Scelta);
    const double x0 = f.c(c).left, y0 = f.c(c).top;
    servizi.suona(1);
    // The card darts towards the middle of the table: up or down from the person and the
    // partner, sideways from the opponents.
    const GeometriaPosto& g = geometria(s.Turno);
    IdTimer timer = IdTimer::NScarta;
    if (g.voloVerticale != 0) {
        p.timer(IdTimer::NScarta, tempi::kTickMovimentoMs, true);
        v.Passo_Carta = static_cast<float>(g.voloVerticale);
        muoviFinche([&] { return std::abs(f.c(c).top - y0) >= kVoloVerticale; },
                    [&] { NScarta_Timer(); });
    } else {
        timer = IdTimer::EOcarta;
        p.timer(IdTimer::EOcarta, tempi::kTickVoloLateraleMs, true);
        v.Passo_Carta = static_cast<float>(g.voloLaterale);
        muoviFinche([&] { return std::abs(f.c(c).left - x0) >= kVoloLaterale; },
                    [&] { EOcarta_Timer(); });
    }
    p.timer(timer, tempi::kTickMovimentoMs, false);
    eventi.ritardo(tempi::kFineChiamata);
}

void Tavola::busso() {
    if (!chiamataVista(kBusso)) return;
    const Rif c = carta(s.Carta_Scelta);
    const double x0 = f.c(c).left;
    servizi.suona(2);
    p.timer(IdTimer::EOcarta, tempi::kTickMovimentoMs, true);
    v.Passo_Carta = 0.1f;
    muoviFinche([&] { return f.c(c).left - x0 >= kBussata; }, [&] { EOcarta_Timer(); });
    eventi.ritardo(tempi::kBussoPausa);  // the card drifts on while the timer runs
    servizi.suona(2);
    v.Passo_Carta = -0.1f;
    muoviFinche([&] { return f.c(c).left - x0 <= 0; }, [&] { EOcarta_Timer(); });
    p.timer(IdTimer::EOcarta, tempi::kTickMovimentoMs, false);
    eventi.ritardo(tempi::kFineChiamata);
}

void Tavola::striscio() {
    if (!chiamataVista(kStriscio)) return;
    const Rif c = carta(s.Carta_Scelta);
    const double x0 = f.c(c).left;
    servizi.suona(3);
    p.timer(IdTimer::EOcarta, tempi::kTickMovimentoMs, true);
    v.Passo_Carta = 0.1f;
    muoviFinche([&] { return f.c(c).left - x0 >= kStrisciata; }, [&] { EOcarta_Timer(); });
    p.timer(IdTimer::EOcarta, tempi::kTickMovimentoMs, false);
    eventi.ritardo(tempi::kFineChiamata);
}

void Tavola::EOcarta_Timer() {
    const Rif c = carta(s.Carta_Scelta);
    double left = f.c(c).left;
    if (s.Segnale[s.Turno] == kVolo) left += v.Passo_Carta;
    left += 3 * static_cast<double>(v.Passo_Carta);
    f.muovi(c, left, f.c(c).top);
}

void Tavola::NScarta_Timer() {
    const Rif c = carta(s.Carta_Scelta);
    f.muovi(c, f.c(c).left, f.c(c).top + 3 * static_cast<double>(v.Passo_Carta));
}

}  // namespace tressette
