// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: a batch of cards to each seat at the table (ten to each of four in the classic game),
// starting with the seat after the dealer. The window's own seat gets its cards face up along the
// bottom; the other hands are painted as backs at their places.
#include "events/pump.h"
#include "events/timings.h"
#include "form/seat_geometry.h"
#include "game/gioco.h"
#include "rules/dealing.h"

namespace tressette {

void Gioco::daicarte() {
    aiuti.smazzataFinita(false);
    aiuti.aggiornaMenu();
    f.menu().enabled(Voce::menu_call, 0, false);
    f.menu().enabled(Voce::menu_score, 0, false);
    f.menu().enabled(Voce::menu_livello, 0, false);
    s.Stato_Click = kClickBloccati;

    const Eventi::Sequenza insieme(eventi);  // one hurry deals every card at once
    const Regolamento& r = s.Regole;
    for (int mazzetto = 0; mazzetto < mazzetti(r); ++mazzetto) {
        const int posto = postoDelMazzetto(r, s.Cartaro, mazzetto);
        if (mazzetto > 0 || posto == 1) eventi.ritardo(tempi::kPrimaDelMazzetto);
        for (int j = 0; j < r.carteDate; ++j) {
            const uint8_t c = static_cast<uint8_t>(s.Mazzo[posizioneNelMazzo(r, mazzetto, j + 1)]);
            const Posizione q = postoInMano(v, posto, j + 1);
            if (posto == v.Posto_Finestra) {
                f.muovi(carta(c), q.x, q.y);
                f.tag(carta(c), kInMano);
                f.inPrimoPiano(carta(c));
            } else {
                dipingoDorso(v, f.superficie(), posto, j + 1);
            }
            s.Mani[posto][j + 1] = c;
            suona(0);
            eventi.ritardo(tempi::kCartaDistribuita);
        }
        persona.OrdMieCarte(posto);
    }
    f.visibile({Ctl::dorsov}, false);
    eventi.ritardo(tempi::kFineDistribuzione);
}

}  // namespace tressette
