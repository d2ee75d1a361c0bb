// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/esperto/conventions.h"

#include "rules/calls_shown.h"

namespace tressette::esperto {

namespace {
// Works out from the SeatView which cards a seat may choose among and which call can honestly go
// with a card. Both call functions pass their call through chiamataMostrata, so one it turns down
// is never offered. allowedCards starts from legalCards and narrows the set only for a suit owed
// back or a partner's busso.
constexpr int kOnoriPerBusso = 2;
}  // namespace

Cards legalCards(const SeatView& v) {
    return ai::legalCards(v.hand, v.ledSuit());
}

uint8_t plainCall(const SeatView& v, int card) {
    const bool leads = v.inTrick == 0;
    // Counted from 1 and including the card about to be played: after 36 played cards this is 37.
    const int cardNumber = count(v.played) + 1;
    const uint8_t code = codeOfIndex(card);
    const int suit = suitOf(card);
    // The hand still holds the card being judged, so a count of 1 means nothing of the suit stays
    // behind.
    const bool last = count(v.hand & suitCards(suit)) == 1;
    if (leads) {
        const uint8_t call = last ? kVolo : kStriscio;
        return chiamataMostrata(call, code, true, cardNumber, v.regole) ? call : uint8_t{kNessuna};
    }
    if (suit != v.ledSuit() || !last) return kNessuna;
    return chiamataMostrata(kVolo, code, false, cardNumber, v.regole) ? uint8_t{kVolo}
                                                                      : uint8_t{kNessuna};
}

bool mayKnock(const SeatView& v, int card) {
    if (v.inTrick != 0 || isHonour(card)) return false;
    const int keeps = count(v.hand & honoursOf(suitOf(card)));
    return keeps >= kOnoriPerBusso &&
           chiamataMostrata(kBusso, codeOfIndex(card), true, count(v.played) + 1, v.regole);
}

Cards allowedCards(const SeatView& v) {
    const Cards legal = legalCards(v);
    if (v.inTrick == 0) {
        // A debt in a suit the hand no longer holds is ignored, leaving every legal card open.
        if (v.returnSuit >= 0 && (legal & suitCards(v.returnSuit)))
            return legal & suitCards(v.returnSuit);
        return legal;
    }
    if (v.partnerBussoSuit >= 0) {
        const Cards suit = v.hand & suitCards(v.partnerBussoSuit);
        if (count(suit) >= 2) {
            int winning = v.trickCard[v.leader];
            for (int seat = 0; seat < kSeats; ++seat) {
                const int c = v.trickCard[seat];
                // Indexes rise with strength inside a suit, so comparing them is enough once the
                // suits match; seats yet to play hold a negative card.
                if (c >= 0 && suitOf(c) == suitOf(winning) && c > winning) winning = c;
            }
            if (highest(suit) > winning) return bit(highest(suit));
        }
    }
    return legal;
}

}  // namespace tressette::esperto
