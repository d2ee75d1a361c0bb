// SPDX-License-Identifier: GPL-3.0-or-later
// The person's turn as the keys see it: which cards of the hand may be played, and the bar over
// the one the arrows point at.
#include <algorithm>

#include "aids/aiuti.h"
#include "form/seat_geometry.h"
#include "rules/move.h"

namespace tressette {

namespace {
constexpr double kSopraLaCarta = 4;  // the bar's distance above the card's top edge
}  // namespace

bool Aiuti::toccaAllaPersona() const {
    return s.Stato_Click == kClickAccettati && s.Carta_Scelta == 0 &&
           s.Turno == kPostoDellaPersona && s.Messaggio.empty();
}

bool Aiuti::puoAffrettare() const {
    const bool listaAperta =
        s.Pos_Lista == kListaInAttesa && f.c(Ctl::List1).left < kLarghezzaTavolo;
    return !vistaAperta_ && !listaAperta && !f.c(Ctl::Text2).visibile &&
           !f.c(Ctl::Text4).visibile && !f.c(Ctl::CMDNames).visibile &&
           !f.c(Ctl::TxtStatistiche).visibile;
}

std::vector<uint8_t> Aiuti::giocabili() const {
    std::vector<uint8_t> mano;
    carteGiocabili(s, 1).perOgni([&](uint8_t c) {
        if (f.c(carta(c)).tag == kInMano) mano.push_back(c);
    });
    std::sort(mano.begin(), mano.end(),
              [&](uint8_t a, uint8_t b) { return f.c(carta(a)).left < f.c(carta(b)).left; });
    return mano;
}

void Aiuti::spostaEvidenza(int verso) {
    const std::vector<uint8_t> carte = giocabili();
    if (carte.empty()) return;
    auto it = std::find(carte.begin(), carte.end(), evidenziata_);
    if (it == carte.end()) {
        evidenziata_ = verso < 0 ? carte.back() : carte.front();
    } else {
        const auto i = static_cast<int>(it - carte.begin()) + verso;
        evidenziata_ =
            carte[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(carte.size()) - 1))];
    }
    // The bar runs over the part of the card that shows: up to the next card of the fan.
    const Controllo& c = f.c(carta(evidenziata_));
    double destra = c.left + c.width;
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t altra = s.Mani[kPostoDellaPersona][i];
        if (altra == 0 || giocata(altra) || altra == evidenziata_) continue;
        const double l = f.c(carta(altra)).left;
        if (l > c.left && l < destra) destra = l;
    }
    const double y = c.top - kSopraLaCarta;
    f.muovi({Ctl::Evidenza}, c.left, y, destra - c.left, 0);
    f.visibile({Ctl::Evidenza}, true);
}

void Aiuti::togliEvidenza() {
    evidenziata_ = 0;
    if (f.c(Ctl::Evidenza).visibile) f.visibile({Ctl::Evidenza}, false);
}

}  // namespace tressette
