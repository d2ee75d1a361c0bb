// SPDX-License-Identifier: GPL-3.0-or-later
// The four player names at the edges of the table, each at its seat's place, the seat whose turn
// it is in white. The names at the sides run downwards, one character a line.
#include "events/pump.h"
#include "events/timer_ids.h"
#include "form/seat_geometry.h"
#include "platform/platform.h"
#include "rules/utf8.h"
#include "table/tavola.h"

namespace tressette {

namespace {
constexpr double kPuntiEtichette = 10;
constexpr Colore kVerdeEtichetta{0, 192, 0};
}  // namespace

void Tavola::Posiziona_Players() {
    Superficie& sup = f.superficie();
    const double fPunti = sup.dimensioneFont(kPuntiEtichette);
    auto colore = [&](int posto) {
        sup.coloreTesto(kVerdeEtichetta);
        if (s.Turno != 0 && s.Turno == posto) sup.coloreTesto(kBianco);
    };
    auto orizzontale = [&](int posto) {
        colore(posto);
        const Posizione q = geometria(v, posto).etichetta.in(v);
        sup.posizione(q.x, q.y);
        sup.scrivi(s.Nomi_Giocatori[posto], true);
    };
    auto verticale = [&](int posto) {
        colore(posto);
        const Posizione q = geometria(v, posto).etichetta.in(v);
        int i = 1;
        perCarattere(s.Nomi_Giocatori[posto], [&](std::string_view lettera) {
            sup.posizione(q.x, (fPunti + 5) * static_cast<double>(i++) + q.y);
            sup.scrivi(lettera, true);
        });
    };
    // The names across first, bottom and top, then those downwards.
    for (const Luogo l : {Luogo::Basso, Luogo::Alto, Luogo::Destra, Luogo::Sinistra}) {
        const int posto = postoAl(v, l);
        if (geometria(l).manoInOrizzontale)
            orizzontale(posto);
        else
            verticale(posto);
    }
}

}  // namespace tressette
