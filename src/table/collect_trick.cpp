// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering a finished trick: after a pause the four cards slide one after the other onto the
// winning card, then the winning card travels towards the winner's side of the table, shrinking
// to nothing on the last stretch.
#include <algorithm>
#include <array>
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

// The share of its width a shrinking card keeps after the share t of its slide: it loses a
// growing slice of what is left at every 1/600 of the way, so it narrows fast and is gone at
// the end.
double larghezzaRestante(double t) {
    static const std::array<double, tempi::kPassiRestringimento + 1> tabella = [] {
        std::array<double, tempi::kPassiRestringimento + 1> v{};
        double resta = 1;
        for (int k = 0; k <= tempi::kPassiRestringimento; ++k) {
            v[k] = resta;
            resta *= static_cast<double>(tempi::kPassiRestringimento - (k + 1)) /
                     tempi::kPassiRestringimento;
        }
        v[tempi::kPassiRestringimento] = 0;
        return v;
    }();
    const int k = std::clamp(static_cast<int>(t * tempi::kPassiRestringimento) + 1, 0,
                             tempi::kPassiRestringimento);
    return tabella[k];
}

}  // namespace

void Tavola::scivola(Rif c, double x0, double y0, double x1, double y1, double durata,
                     bool restringi) {
    // A slide that goes nowhere (the winning card onto its own place) takes no time.
    if (!restringi && x0 == x1 && y0 == y1) return;
    const double inizio = p.adessoMs(), fine = inizio + durata;
    const double larghezza = f.c(c).width;
    if (restringi) f.immagine(carta(0), f.c(c).immagine);
    // Once a display frame the card is put where the time elapsed says; hurried, at its end.
    const uint32_t da = eventi.inizioAttesa();
    for (;;) {
        const double adesso = p.adessoMs();
        const double t = adesso >= fine || eventi.affrettato(da) ? 1.0 : (adesso - inizio) / durata;
        f.muovi(c, x0 + t * (x1 - x0), y0 + t * (y1 - y0));
        if (restringi) f.larghezza(c, larghezza * larghezzaRestante(t));
        if (t >= 1) return;
        eventi.waitUntilTime(std::min(fine, adesso + tempi::kFotogrammaMs));
    }
}

void Tavola::muovo_carte_prese() {
    const Eventi::Sequenza insieme(eventi);  // one hurry ends the whole gathering
    f.inPrimoPiano({Ctl::Text2});
    eventi.ritardo(tempi::kPresaSulTavolo);
    eventi.waitUntil([&] { return !f.c(Ctl::Text2).visibile; });
    tolgoChiamate();  // the calls go with the cards

    const uint8_t vincente = s.Ultima_Presa[s.Turno];
    f.inPrimoPiano(carta(vincente));
    // Every slide of the gathering lasts the same share of the game's pace.
    const double durata =
        tempi::kScivolataUnita * tempi::kMsPerUnita / static_cast<double>(s.Ritardo_Base);
    const Posizione raccolta = postoSulTavolo(v, s.Turno);
    for (int i = 1; i <= kPosti; ++i) {
        const Rif c = carta(s.Tavolo[i]);
        scivola(c, f.c(c).left, f.c(c).top, raccolta.x, raccolta.y, durata, false);
        if (s.Tavolo[i] != vincente) f.muovi(c, kFuoriVista, kFuoriVista);
    }
    eventi.ritardo(tempi::kPresaRaccolta);

    const Rif c = carta(vincente);
    const Posizione p1 = versoIlVincitore(v, s.Turno, 2), p2 = versoIlVincitore(v, s.Turno, 3);
    scivola(c, f.c(c).left, f.c(c).top, p1.x, p1.y, durata, false);
    scivola(c, p1.x, p1.y, p2.x, p2.y, durata, true);
    f.larghezza(c, v.Larg_Carta);
    f.muovi(c, kFuoriVista, kFuoriVista);
    f.immagine(c, f.c(carta(0)).immagine);
}

}  // namespace tressette
