// SPDX-License-Identifier: GPL-3.0-or-later
#include "deal_driver.h"

#include "ai/card_choice.h"
#include "game/deal_start.h"
#include "game/shuffle.h"
#include "game/trick_winner.h"
#include "score/trick_points.h"

namespace tressette {

namespace {
constexpr int kPrimaCartaSecondaMano = 5, kUltimaCartaSecondaMano = 8;
}  // namespace

void SmazzataSenzaFinestra::distribuisci(const std::array<int16_t, kCarte + 1>& mazzo,
                                         int cartaro) {
    s.Mazzo = mazzo;
    s.Cartaro = static_cast<uint8_t>(cartaro);
    s.Mani = {};
    const int primo = prossimo(cartaro);
    for (int k = 0; k < kCarte; ++k) {
        const int posto = (primo - 1 + k / kCartePerMano) % kPosti + 1;
        s.Mani[posto][k % kCartePerMano + 1] = static_cast<uint8_t>(mazzo[k + 1]);
    }
    costruisciMemoria(s);
    s.Smazzata = 1;
    s.Punti_Coppia_A.assign(Stato::kSmazzateBase + 1, 0);
    s.Punti_Coppia_B.assign(Stato::kSmazzateBase + 1, 0);
    s.Segnale = {};
    s.Turno = static_cast<uint8_t>(primo);
    inizioDelleMani(s);
}

void SmazzataSenzaFinestra::mescolaEDistribuisci(int cartaro) {
    Mescola(s, caso_);
    distribuisci(s.Mazzo, cartaro);
}

void SmazzataSenzaFinestra::inizioTurno() {
    s.Carte_Giocate += 1;
    if (s.Carte_Giocate >= kPrimaCartaSecondaMano && s.Carte_Giocate <= kUltimaCartaSecondaMano)
        s.Accuso_Annunciato[s.Turno] = true;
}

void SmazzataSenzaFinestra::gioca() {
    inizioTurno();
    scelgo_carta_da_giocare(s, caso_);
    registra();
}

void SmazzataSenzaFinestra::gioca(uint8_t carta, uint8_t segnale) {
    inizioTurno();
    for (int n = 1; n <= kCartePerMano; ++n) {
        if (s.Mani[s.Turno][n] != carta) continue;
        s.Posto_Scelto = static_cast<uint8_t>(n);
        s.Mani[s.Turno][n] += kGiocata;
        s.Memoria[s.Turno][Seme(carta)][ValCarta(carta)] = ' ';
    }
    s.Carta_Scelta = carta;
    s.Segnale[s.Turno] = segnale;
    registra();
}

void SmazzataSenzaFinestra::registra() {
    s.Tavolo[s.Turno] = s.Carta_Scelta;
    s.Storia.push_back({s.Turno, s.Carta_Scelta, s.Segnale[s.Turno]});
    if (s.Carte_Giocate % kPosti != 0) {
        s.Turno = prossimo(s.Turno);
        return;
    }
    s.Mano_Num += 1;
    DETERMINO_TURNO(s);
    attribuisco_punteggio(s);
    s.Segnale = {};
}

}  // namespace tressette
