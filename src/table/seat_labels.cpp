// SPDX-License-Identifier: GPL-3.0-or-later
// The four player names at the edges of the table, the seat whose turn it is in white. The
// side seats' names run downwards, one character a line.
#include "game/gioco.h"
#include "rules/utf8.h"

namespace tressette {

namespace {
constexpr double kPuntiEtichette = 10;
constexpr Colore kVerdeEtichetta{0, 192, 0};
}  // namespace

void Gioco::Posiziona_Players() {
    Superficie& sup = f.superficie();
    const double fPunti = sup.dimensioneFont(kPuntiEtichette);
    auto colore = [&](int posto) {
        sup.coloreTesto(kVerdeEtichetta);
        if (s.Turno != 0 && s.Turno == posto) sup.coloreTesto(kBianco);
    };
    colore(1);
    sup.posizione(v.Centro_X - v.Larg_Carta / 2, 2 * v.Centro_Y - 16);
    sup.scrivi(s.Nomi_Giocatori[1], true);
    colore(3);
    sup.posizione(v.Centro_X - v.Larg_Carta / 2, 6);
    sup.scrivi(s.Nomi_Giocatori[3], true);
    auto verticale = [&](int posto, double x) {
        colore(posto);
        const std::vector<std::string> lettere = caratteri(s.Nomi_Giocatori[posto]);
        for (size_t i = 1; i <= lettere.size(); ++i) {
            sup.posizione(x, (fPunti + 5) * static_cast<double>(i) + v.Centro_Y - 50);
            sup.scrivi(lettere[i - 1], true);
        }
    };
    verticale(2, 2 * v.Centro_X - v.Alt_Carta - 25);
    verticale(4, v.Alt_Carta + 20);
}

}  // namespace tressette
