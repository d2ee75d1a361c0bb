// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/computer_seat.h"

#include "ai/card_choice.h"
#include "events/pump.h"

namespace tressette {

// Picks the computer's move, at once on the game's own record or, for a level that searches, on
// copies whose results are taken back before the move is handed on.
void PostoDelComputer::tocca(const Stato& s, Consegna consegna) {
    if (!livelli_.cerca(s, s.Turno)) {
        consegna(scelgo_carta_da_giocare(memoria_, caso_, livelli_));
        return;
    }
    struct Esito {
        Mossa mossa;
        Stato scelta;
        Casuale caso;
    };
    Esito esito = eventi_.inDisparte([scelta = s, caso = caso_, livelli = livelli_]() mutable {
        const Mossa m = scelgo_carta_da_giocare(scelta, caso, livelli);
        return Esito{m, std::move(scelta), std::move(caso)};
    });
    // The generator's advanced state returns along with the memory, so the next choice continues
    // its sequence.
    riportoMemoria(memoria_, esito.scelta);
    caso_ = std::move(esito.caso);
    consegna(esito.mossa);
}

}  // namespace tressette
