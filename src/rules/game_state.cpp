// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/game_state.h"

namespace tressette {

namespace {
template <typename Tabella>
void azzera(Tabella& t) {
    t = Tabella{};
}
}  // namespace

void riempiTabelleFisse(Stato& s) {
    s.Mete = kMeteClassiche;
    s.Nomi_Semi = {"", "Denari", "Coppe", "Bastoni", "Spade"};
    s.Nomi_Accuso = {"", "assi", "due", "tre"};
    s.Segmenti_Suono = {0, 160, 2320, 2500, 3180, 4000};
}

// This is not a fresh Stato: the settings, names, rule book, fixed tables, Cartaro, Turno and
// Storia keep their values.
void Azzera(Stato& s) {
    s.Carte_Giocate = 0;
    s.Smazzata = 1;
    s.Messaggio.clear();
    s.Mano_Num = 0;
    s.Carta_Scelta = 0;
    s.Tempo_Scaduto = 0;
    s.Continua_Richiesto = 0;
    azzera(s.Totali);
    azzera(s.Segnale);
    azzera(s.Seme_Da_Ritornare);
    azzera(s.Carte_Cartaro);
    azzera(s.Tavolo);
    azzera(s.Ultima_Presa);
    azzera(s.Accusi);
    azzera(s.Punti_Accuso);
    // These tables need their eleven entries (0 unused) ready for indexing, so tabelleVuote builds
    // them. A table that grew past ten deals goes back to that size.
    s.Punti_Smazzate = Punteggio::tabelleVuote();
    azzera(s.Mani);
    azzera(s.Accuso_Dichiarato);
    azzera(s.Memoria);
}

void costruisciMemoria(Stato& s) {
    azzera(s.Memoria);
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t c = s.Mani[posto][n];
            if (c == 0 || c > kGiocata) continue;  // only the cards held
            // The mark goes by suit and value, whatever the slot: code 20 marks suit 2, position
            // 10.
            s.Memoria[posto][Seme(c)][ValCarta(c)] = kSegnoTenuta;
        }
    }
}

}  // namespace tressette
