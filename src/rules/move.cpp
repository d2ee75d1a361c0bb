// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/move.h"

#include "rules/playing.h"
#include "rules/rule_book.h"

namespace tressette {

InsiemeCarte carteGiocabili(const Stato& s, int posto) {
    InsiemeCarte tenute, delSeme;
    // A seat out of range gets the empty set, before it can index Mani.
    if (posto < 1 || posto > kPosti) return tenute;
    const bool segue = posto != s.Primo_Di_Mano;
    // The suit comes from the leader's card on the table. The leader itself gets 0, as does a
    // table with no card led, and then every held card is playable.
    const uint8_t semeGiocato = segue ? Seme(s.Tavolo[s.Primo_Di_Mano]) : 0;
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t c = s.Mani[posto][n];
        if (c == 0 || c > kCarte) continue;  // an empty slot, or a card played
        tenute.aggiungi(c);
        if (semeGiocato != 0 && Seme(c) == semeGiocato) delSeme.aggiungi(c);
    }
    // An empty delSeme means nothing to follow or no card of the suit.
    return delSeme.vuoto() ? tenute : delSeme;
}

Rifiuto controllo(const Stato& s, const Mossa& m) {
    const Regolamento& r = s.Regole;
    if (!inGioco(r, m.posto) || m.posto != s.Turno || s.Mano_Num < 1 ||
        s.Mano_Num > presePerSmazzata(r))
        return Rifiuto::FuoriTurno;
    // This must come before the suit test: carteGiocabili also lacks a card that isn't held, which
    // would then be refused for the wrong reason.
    if (m.carta < 1 || m.carta > kCarte || postoDellaCarta(s, m.posto, m.carta) == 0)
        return Rifiuto::NonInMano;
    if (!carteGiocabili(s, m.posto).contiene(m.carta)) return Rifiuto::NonRispondeAlSeme;
    if (m.chiamata > kStriscio || (m.chiamata != kNessuna && r.chiamate == kChiamateDiNessuno))
        return Rifiuto::ChiamataNonValida;
    return Rifiuto::Nessuno;
}

Rifiuto applicoMossa(Stato& s, const Mossa& m) {
    const Rifiuto rifiuto = controllo(s, m);
    if (rifiuto != Rifiuto::Nessuno) return rifiuto;
    // The slot is looked up while the entry still holds the plain code, before it gains 100.
    giocoLaCarta(s, m.posto, postoDellaCarta(s, m.posto, m.carta));
    // Written even for kNessuna, so the seat's earlier call does not linger.
    s.Segnale[m.posto] = m.chiamata;
    s.Tavolo[m.posto] = m.carta;
    s.Storia.push_back({m.posto, m.carta, m.chiamata});
    return Rifiuto::Nessuno;
}

}  // namespace tressette
