// SPDX-License-Identifier: GPL-3.0-or-later
// The aid "Chiamate sul tavolo": the call a seat showed with its card is written on the table
// beside that card, on the side away from the middle, and stays there until the trick is
// gathered. A busso's knock and a striscio's slide are small movements, easily missed without
// sound; the word stays in view. With the aid off nothing is written.
#include "form/seat_geometry.h"
#include "table/tavola.h"

namespace tressette {

namespace {
constexpr double kPuntiChiamata = 10;
constexpr double kDistanzaDallaCarta = 6;
constexpr double kMargine = 1;  // the area taken off reaches a little beyond the text
constexpr Colore kGialloChiamata{255, 224, 0};
constexpr Testo kNomiChiamate[] = {Testo::ChiamataNessuna, Testo::ChiamataVolo,
                                   Testo::ChiamataBusso, Testo::ChiamataStriscio};
}  // namespace

void Tavola::segnoChiamata(int posto, uint8_t chiamata) {
    if (posto < 1 || posto > kPosti || chiamata == 0 || chiamata > kStriscio) return;
    tolgoChiamata(posto);
    chiamate_[posto].chiamata = chiamata;
    ridisegnoChiamate();
}

void Tavola::ridisegnoChiamate() {
    const bool inVista = s.Chiamate_Sul_Tavolo != 0 && !chiamateNascoste_;
    for (int posto = 1; posto <= kPosti; ++posto) {
        const ChiamataSulTavolo& c = chiamate_[posto];
        if (inVista && c.chiamata != 0 && !c.scritta) scrivoChiamata(posto);
        if (!inVista && c.scritta) tolgoChiamata(posto);
    }
}

void Tavola::nascondoChiamate(bool nascoste) {
    chiamateNascoste_ = nascoste;
    ridisegnoChiamate();
}

void Tavola::scrivoChiamata(int posto) {
    ChiamataSulTavolo& c = chiamate_[posto];
    Superficie& sup = f.superficie();
    // The surface's writing state is put back afterwards: whoever writes next finds it as left.
    const Colore colore = sup.coloreTesto();
    const double punti = sup.dimensioneFont(), x = sup.x(), y = sup.y();

    const std::string& testo = tr(kNomiChiamate[c.chiamata]);
    sup.dimensioneFont(kPuntiChiamata);
    const double w = sup.misure().larghezza(testo, kPuntiChiamata);
    const double h = sup.misure().altezzaRiga(kPuntiChiamata);
    // The cards of a trick lie two by two around the middle: the word goes on the outer side.
    const Posizione q = postoSulTavolo(v, posto);
    const bool aDestra = q.x >= v.Centro_X;
    c.x1 = aDestra ? q.x + v.Larg_Carta + kDistanzaDallaCarta : q.x - kDistanzaDallaCarta - w;
    c.y1 = q.y + (v.Alt_Carta - h) / 2;
    c.x2 = c.x1 + w;
    c.y2 = c.y1 + h;
    sup.coloreTesto(kGialloChiamata);
    sup.posizione(c.x1, c.y1);
    sup.scrivi(testo, false);
    c.scritta = true;

    sup.coloreTesto(colore);
    sup.dimensioneFont(punti);
    sup.posizione(x, y);
}

void Tavola::tolgoChiamata(int posto) {
    ChiamataSulTavolo& c = chiamate_[posto];
    if (!c.scritta) return;
    // Painted over with the table's green, which also drops the word from the drawing.
    f.superficie().rettangoloPieno(c.x1 - kMargine, c.y1 - kMargine, c.x2 + kMargine,
                                   c.y2 + kMargine, kVerdeTavolo);
    c.scritta = false;
}

void Tavola::tolgoChiamate() {
    for (int posto = 1; posto <= kPosti; ++posto) {
        tolgoChiamata(posto);
        chiamate_[posto] = {};
    }
}

}  // namespace tressette
