// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/playing.h"

#include "rules/rule_book.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {

namespace {
// Advances the match record through a turn and a trick. Carte_Giocate rises before the seat moves,
// so dopoLaMossa's test already includes the card just played.
constexpr char kSegnoGiocata = ' ';  // Memoria: the card is no longer held
}  // namespace

bool inizioDelTurno(Stato& s) {
    s.Carte_Giocate += 1;
    if (!annunciaAccusi(s.Regole, s.Carte_Giocate)) return false;
    s.Accuso_Annunciato[s.Turno] = true;
    return true;
}

bool dopoLaMossa(Stato& s) {
    if (presaCompleta(s.Regole, s.Carte_Giocate)) return true;
    s.Turno = prossimo(s.Regole, s.Turno);
    return false;
}

void chiudoLaPresa(Stato& s) {
    s.Mano_Num += 1;
    // The winner is settled first because the points go to its side.
    DETERMINO_TURNO(s);
    attribuisco_punteggio(s);
}

void giocoLaCarta(Stato& s, int posto, int slot) {
    uint8_t& voce = s.Mani[posto][slot];
    s.Carta_Scelta = voce;
    s.Posto_Scelto = static_cast<uint8_t>(slot);
    // The suit and value are read while voce still holds the plain card code, before kGiocata is
    // added.
    s.Memoria[posto][Seme(voce)][ValCarta(voce)] = kSegnoGiocata;
    voce += kGiocata;
}

int postoDellaCarta(const Stato& s, int posto, uint8_t carta) {
    for (int n = 1; n <= kCartePerMano; ++n) {
        // A played entry has kGiocata added, so it no longer matches.
        if (s.Mani[posto][n] == carta) return n;
    }
    return 0;
}

}  // namespace tressette
