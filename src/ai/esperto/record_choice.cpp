// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/esperto/record_choice.h"

#include "rules/playing.h"

namespace tressette::esperto {

namespace {
constexpr int kCarteDelSemeDaRitornare = 2;
}  // namespace

bool registraScelta(Stato& s, const SeatView& v, int card, uint8_t chiamata) {
    const uint8_t carta = codeOfIndex(card);
    const int posto = postoDellaCarta(s, s.Turno, carta);
    if (posto == 0) return false;

    if (v.inTrick == 0) {
        s.Seme_Esame = static_cast<uint8_t>(suitOf(card) + 1);
        s.Seme_Da_Ritornare[s.Turno] = 0;  // any lead settles a suit owed back
    } else {
        s.Seme_Esame = static_cast<uint8_t>(v.ledSuit() + 1);
        if (v.partnerBussoSuit >= 0) {
            // The busso is answered once; holding two or more of its suit, the suit is owed back.
            // (A partner's busso is read only when the rule book gives the seat a partner.)
            s.Segnale[v.partner + 1] = kNessuna;
            if (count(v.hand & suitCards(v.partnerBussoSuit)) >= kCarteDelSemeDaRitornare)
                s.Seme_Da_Ritornare[s.Turno] = static_cast<uint8_t>(v.partnerBussoSuit + 1);
        }
    }
    s.Segnale[s.Turno] = chiamata;
    giocoLaCarta(s, s.Turno, posto);
    return true;
}

}  // namespace tressette::esperto
