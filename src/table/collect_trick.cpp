// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering a finished trick: after a pause the four cards slide one after the other onto the
// winning card, then the winning card travels towards the winner's side of the table, shrinking
// to nothing on the last stretch.
#include <cmath>

#include "events/pump.h"
#include "events/timer_ids.h"
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "table/tavola.h"

namespace tressette {

namespace {
constexpr double kFuoriVista = 1500;
}  // namespace

void Tavola::scivola(Rif c, double x0, double y0, double x1, double y1, bool restringi) {
    // A slide that goes nowhere (the winning card onto its own place) takes no time.
    if (!restringi && x0 == x1 && y0 == y1) return;
    const double durata =
        tempi::kScivolataUnita * tempi::kMsPerUnita / static_cast<double>(s.Ritardo_Base);
    const double inizio = p.adessoMs();
    for (int passo = 0; passo < tempi::kPassiScivolata; ++passo) {
        eventi.runPendingEvents();
        const double t = static_cast<double>(passo) / tempi::kPassiScivolata;
        f.muovi(c, x0 + t * (x1 - x0), y0 + t * (y1 - y0));
        if (restringi) {
            f.immagine(carta(0), f.c(c).immagine);
            f.larghezza(
                c, (tempi::kPassiScivolata - (passo + 1)) * f.c(c).width / tempi::kPassiScivolata);
        }
        eventi.waitUntilTime(inizio + (passo + 1) * durata / tempi::kPassiScivolata);
    }
}

void Tavola::muovo_carte_prese() {
    f.inPrimoPiano({Ctl::Text2});
    eventi.ritardo(tempi::kPresaSulTavolo);
    eventi.waitUntil([&] { return !f.c(Ctl::Text2).visibile; });

    const uint8_t vincente = s.Ultima_Presa[s.Turno];
    f.inPrimoPiano(carta(vincente));
    const Posizione raccolta = postoSulTavolo(v, s.Turno);
    for (int i = 1; i <= kPosti; ++i) {
        const Rif c = carta(s.Tavolo[i]);
        scivola(c, f.c(c).left, f.c(c).top, raccolta.x, raccolta.y, false);
        if (s.Tavolo[i] != vincente) f.muovi(c, kFuoriVista, kFuoriVista);
    }
    eventi.ritardo(tempi::kPresaRaccolta);

    const Rif c = carta(vincente);
    const Posizione p1 = versoIlVincitore(v, s.Turno, 2), p2 = versoIlVincitore(v, s.Turno, 3);
    scivola(c, f.c(c).left, f.c(c).top, p1.x, p1.y, false);
    scivola(c, p1.x, p1.y, p2.x, p2.y, true);
    f.larghezza(c, v.Larg_Carta);
    f.muovi(c, kFuoriVista, kFuoriVista);
    f.immagine(c, f.c(carta(0)).immagine);
}

}  // namespace tressette
