// SPDX-License-Identifier: GPL-3.0-or-later
#include "deal_driver.h"

#include "ai/card_choice.h"
#include "rules/deal_start.h"
#include "rules/dealing.h"
#include "rules/declarations.h"
#include "rules/playing.h"
#include "rules/shuffle.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {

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
    distribuisci(s.Mazzo, cartaro);
}

void SmazzataSenzaFinestra::inizioTurno() {
    s.Carte_Giocate += 1;
    if (annunciaAccusi(s.Carte_Giocate)) s.Accuso_Annunciato[s.Turno] = true;
}

void SmazzataSenzaFinestra::gioca() {
    inizioTurno();
    scelgo_carta_da_giocare(s, caso_, livelli);
    registra();
}

void SmazzataSenzaFinestra::gioca(uint8_t carta, uint8_t segnale) {
    inizioTurno();
    if (const int posto = postoDellaCarta(s, s.Turno, carta); posto != 0)
        giocoLaCarta(s, s.Turno, posto);
    s.Carta_Scelta = carta;
    s.Segnale[s.Turno] = segnale;
    registra();
}

void SmazzataSenzaFinestra::registra() {
    sulTavolo(s);
    registroLaGiocata(s);
    if (s.Carte_Giocate % kPosti != 0) {
        s.Turno = prossimo(s.Turno);
        return;
    }
    chiudoLaPresa(s);
    s.Segnale = {};
}

}  // namespace tressette
