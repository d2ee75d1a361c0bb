// SPDX-License-Identifier: GPL-3.0-or-later
#include "deal_driver.h"

#include "ai/card_choice.h"
#include "rules/deal_start.h"
#include "rules/dealing.h"
#include "rules/playing.h"
#include "rules/shuffle.h"

namespace tressette {

// Lays out a fresh deal in the order its steps need: the hands are emptied and dealt before
// costruisciMemoria runs, and Turno is set to the leader before inizioDelleMani.
void SmazzataSenzaFinestra::distribuisci(const std::array<int16_t, kCarte + 1>& mazzo,
                                         int cartaro) {
    s.Mazzo = mazzo;
    s.Cartaro = static_cast<uint8_t>(cartaro);
    s.Mani = {};
    distribuisciMazzo(s);
    costruisciMemoria(s);
    s.Smazzata = 1;
    s.Punti_Smazzate = Punteggio::tabelleVuote();
    s.Segnale = {};
    s.Turno = static_cast<uint8_t>(postoDelMazzetto(s.Regole, cartaro, 0));
    inizioDelleMani(s);
}

void SmazzataSenzaFinestra::mescolaEDistribuisci(int cartaro) {
    Mescola(s, caso_);
    // Mescola leaves its result in s.Mazzo, which is passed on by reference; the assignment in
    // distribuisci then copies the array onto itself, which changes nothing.
    distribuisci(s.Mazzo, cartaro);
}

void SmazzataSenzaFinestra::inizioTurno() {
    inizioDelTurno(s);
}

void SmazzataSenzaFinestra::gioca() {
    inizioTurno();
    registra(scelgo_carta_da_giocare(s, caso_, livelli));
}

Rifiuto SmazzataSenzaFinestra::gioca(uint8_t carta, uint8_t segnale) {
    const Mossa m{s.Turno, carta, segnale};
    // Checked before the turn starts, because inizioTurno already counts the card: a refusal found
    // later would leave the record changed.
    if (const Rifiuto rifiuto = controllo(s, m); rifiuto != Rifiuto::Nessuno) return rifiuto;
    inizioTurno();
    return registra(m);
}

Rifiuto SmazzataSenzaFinestra::registra(const Mossa& m) {
    const Rifiuto rifiuto = applicoMossa(s, m);
    if (rifiuto != Rifiuto::Nessuno) return rifiuto;
    // True once the trick has its last card; until then the calls stay in Segnale.
    if (dopoLaMossa(s)) {
        chiudoLaPresa(s);
        s.Segnale = {};
    }
    return Rifiuto::Nessuno;
}

}  // namespace tressette
