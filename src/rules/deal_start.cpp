// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/deal_start.h"

#include "rules/declarations.h"
#include "rules/trick_points.h"

namespace tressette {

// Sets up a dealt deal for its first trick: esamino_accuso adds to Punti_Accuso, so that table is
// zeroed before the call.
void inizioDelleMani(Stato& s) {
    s.Ultima_Presa = {};
    s.Tavolo = {};
    s.Punti_Accuso = {};
    s.Punti_Carte = {};
    esamino_accuso(s);
    aggiungoPuntiAccuso(s);
    s.Storia.clear();
    // Holds a full deal, so registroLaGiocata appends without reallocating.
    s.Storia.reserve(kCarte);
    s.Accuso_Annunciato = {};
    s.Carte_Giocate = 0;
    s.Mano_Num = 1;
    s.Primo_Di_Mano = s.Turno;
}

}  // namespace tressette
