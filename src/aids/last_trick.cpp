// SPDX-License-Identifier: GPL-3.0-or-later
// The last trick shown again: its four cards at their seats' places over the table, the winner's
// marked, until the next click or key; then every control it moved is put back as it was.
#include "aids/aiuti.h"
#include "events/pump.h"
#include "form/seat_geometry.h"

namespace tressette {

bool Aiuti::ultimaPresaDisponibile() const {
    return s.Mano_Num >= 2 && s.Carte_Giocate < kCarte && s.Ultima_Presa[1] != 0 && !vistaAperta_;
}

void Aiuti::ultimaPresa_Click() {
    if (!ultimaPresaDisponibile()) return;
    // What the view changes, to be put back.
    struct Prima {
        Rif r;
        Controllo c;
    };
    std::vector<Prima> prima;
    for (int posto = 1; posto <= kPosti; ++posto)
        prima.push_back({carta(s.Ultima_Presa[posto]), f.c(carta(s.Ultima_Presa[posto]))});
    prima.push_back({{Ctl::Evidenza}, f.c(Ctl::Evidenza)});
    prima.push_back({{Ctl::Avviso}, f.c(Ctl::Avviso)});
    const std::vector<int> ordine = f.ordine();

    const int vincitore = s.Primo_Di_Mano;
    for (int posto = 1; posto <= kPosti; ++posto) {
        const Rif c = carta(s.Ultima_Presa[posto]);
        const Posizione q = postoSulTavolo(v, posto);
        f.muovi(c, q.x, q.y, v.Larg_Carta, v.Alt_Carta);
        f.visibile(c, true);
        f.inPrimoPiano(c);
    }
    const Controllo& vinta = f.c(carta(s.Ultima_Presa[vincitore]));
    f.muovi({Ctl::Evidenza}, vinta.left, vinta.top - 4, vinta.width, 0);
    f.visibile({Ctl::Evidenza}, true);
    f.inPrimoPiano({Ctl::Evidenza});
    avviso(componi(tr(Testo::AvvisoUltimaPresa), {s.Nomi_Giocatori[vincitore]}));
    f.menu().enabled(Voce::ultima_presa, 0, false);

    vistaAperta_ = true;
    eventi.waitUntil([&] { return !vistaAperta_; });

    for (const Prima& p : prima) {
        f.muovi(p.r, p.c.left, p.c.top, p.c.width, p.c.height);
        f.visibile(p.r, p.c.visibile);
    }
    f.testo({Ctl::Avviso}, prima.back().c.testo);
    f.ordine(ordine);
    aggiornaMenu();
}

}  // namespace tressette
