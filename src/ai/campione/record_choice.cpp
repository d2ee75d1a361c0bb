// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/campione/record_choice.h"

namespace tressette::campione {

namespace {
constexpr char kSegnoGiocata = ' ';
constexpr int kCarteDelSemeDaRitornare = 2;
}  // namespace

bool registraScelta(Stato& s, const esperto::SeatView& v, int card, uint8_t chiamata) {
    using namespace esperto;
    const uint8_t carta = codeOfIndex(card);
    uint8_t posto = 0;
    for (int n = 1; n <= kCartePerMano; ++n) {
        if (s.Mani[s.Turno][n] == carta) posto = static_cast<uint8_t>(n);
    }
    if (posto == 0) return false;

    const uint8_t compagno =
        compagnoDi(s.Regole, s.Turno) != 0 ? compagnoDi(s.Regole, s.Turno) : partnerOf(v.me) + 1;
    if (v.inTrick == 0) {
        s.Seme_Esame = static_cast<uint8_t>(suitOf(card) + 1);
        s.Seme_Da_Ritornare[s.Turno] = 0;  // any lead settles a suit owed back
    } else {
        s.Seme_Esame = static_cast<uint8_t>(v.ledSuit() + 1);
        if (v.partnerBussoSuit >= 0) {
            // The busso is answered once; holding two or more of its suit, the suit is owed back.
            s.Segnale[compagno] = kNessuna;
            if (count(v.hand & suitMask(v.partnerBussoSuit)) >= kCarteDelSemeDaRitornare)
                s.Seme_Da_Ritornare[s.Turno] = static_cast<uint8_t>(v.partnerBussoSuit + 1);
        }
    }
    s.Segnale[s.Turno] = chiamata;
    s.Posto_Scelto = posto;
    s.Carta_Scelta = carta;
    s.Memoria[s.Turno][Seme(carta)][ValCarta(carta)] = kSegnoGiocata;
    s.Mani[s.Turno][posto] += kGiocata;
    return true;
}

}  // namespace tressette::campione
