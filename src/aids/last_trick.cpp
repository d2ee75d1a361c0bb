// SPDX-License-Identifier: GPL-3.0-or-later
// The last trick shown again: its four cards at their seats' places over the table, the winner's
// marked, until the next click or key; then every control it moved is put back as it was.
#include "aids/aiuti.h"
#include "aids/saved_controls.h"
#include "events/pump.h"
#include "form/seat_geometry.h"

namespace tressette {

bool Aiuti::ultimaPresaDisponibile() const {
    return s.Mano_Num >= 2 && s.Carte_Giocate < kCarte && s.Ultima_Presa[1] != 0 && !vistaAperta_;
}

void Aiuti::ultimaPresa_Click() {
    if (!ultimaPresaDisponibile()) return;
    std::vector<Rif> cambiati = {{Ctl::Evidenza}, {Ctl::Avviso}};
    for (int posto = 1; posto <= kPosti; ++posto) cambiati.push_back(carta(s.Ultima_Presa[posto]));
    ControlliSalvati prima(f, cambiati);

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
    avviso(vincitore == kPostoDellaPersona
               ? tr(Testo::AvvisoUltimaPresaTu)
               : componi(tr(Testo::AvvisoUltimaPresa), {s.Nomi_Giocatori[vincitore]}));
    f.menu().enabled(Voce::ultima_presa, 0, false);

    vistaAperta_ = true;
    eventi.waitUntil([&] { return !vistaAperta_; });

    prima.ripristina();
    aggiornaMenu();
}

}  // namespace tressette
