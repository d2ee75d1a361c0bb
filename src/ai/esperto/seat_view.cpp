// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/esperto/seat_view.h"

#include "ai/hand_queries.h"
#include "rules/calls_shown.h"
#include "rules/trick_winner.h"

namespace tressette::esperto {

namespace {

constexpr int kOnoriPerBusso = 2;
constexpr int kMaxDelloStessoValore = 2;  // without a three of a kind announced

// The card of a suit 1..4 and a value 1..10.
constexpr int cardOfValue(int seme, int valore) {
    return indexOfCode(codice(seme, valore));
}

// The cards of one value 1..10 in the four suits.
constexpr Cards valueCards(int valore) {
    Cards m = 0;
    for (int seme = 1; seme <= kSemi; ++seme) m |= bit(cardOfValue(seme, valore));
    return m;
}

// One card of the history, in the search's terms.
struct Played {
    int seat;
    int card;
    uint8_t call;  // as shown: kNessuna when the table did not show it
};

// The winner of a complete trick, by the game's rule (seats 0..3 here).
int winnerByTheRules(const Played* trick) {
    std::array<uint8_t, 5> tavolo{};
    for (int k = 0; k < kSeats; ++k) tavolo[trick[k].seat + 1] = codeOfIndex(trick[k].card);
    return vincitoreDellaPresa(tavolo, trick[0].seat + 1) - 1;
}

// What an announcement says about the hand a seat was dealt. An announcement that contradicts
// what has been seen (a declared card played by another seat or held by this one) is left out.
void readDeclaration(SeatView& v, int seat, const Dichiarazione& d) {
    Cards dealt = 0, notDealt = 0;
    std::vector<AtMost> limits;
    for (int valore = kValAsso; valore <= kValTre; ++valore) {
        const uint8_t e = d.valore[valore];
        if (e == kAccusoQuattro) {
            dealt |= valueCards(valore);
        } else if (e >= 1 && e <= kSemi) {
            dealt |= valueCards(valore) & ~bit(cardOfValue(e, valore));
            notDealt |= bit(cardOfValue(e, valore));
        } else {
            limits.push_back({seat, valueCards(valore), kMaxDelloStessoValore});
        }
    }
    for (int seme = 1; seme <= kSemi; ++seme) {
        if (d.seme[seme] == kAccusoNapoletana) {
            dealt |= honoursOf(seme - 1);
        } else {
            limits.push_back({seat, honoursOf(seme - 1), count(honoursOf(seme - 1)) - 1});
        }
    }
    const Cards seenElsewhere = v.hand | (v.played & ~v.playedBy[seat]);
    if ((dealt & seenElsewhere) != 0 || (notDealt & v.playedBy[seat]) != 0) return;
    for (const AtMost& l : limits) {
        if (count(l.cards & v.playedBy[seat]) > l.count) return;
    }
    v.mustHold[seat] |= dealt & ~v.playedBy[seat];
    v.cannotHold[seat] |= notDealt;
    v.atMost.insert(v.atMost.end(), limits.begin(), limits.end());
}

// What a shown call says about the caller's hand now, given the cards it played after it.
void readCall(SeatView& v, const std::vector<Played>& storia, size_t i) {
    const Played& p = storia[i];
    const int suit = suitOf(p.card);
    Cards laterOfSuit = 0;
    for (size_t j = i + 1; j < storia.size(); ++j) {
        if (storia[j].seat == p.seat && suitOf(storia[j].card) == suit)
            laterOfSuit |= bit(storia[j].card);
    }
    switch (p.call) {
        case kVolo:
            // A caller that played the suit again was not telling the truth: nothing is read.
            if (laterOfSuit == 0) v.callVoids[p.seat] |= static_cast<uint8_t>(1u << suit);
            break;
        case kStriscio:
            if (laterOfSuit == 0) v.atLeast.push_back({p.seat, suitCards(suit), 1});
            break;
        case kBusso: {
            const Cards honours = honoursOf(suit) & ~bit(p.card);
            const int need = kOnoriPerBusso - count(laterOfSuit & honours);
            const Cards possible = honours & v.unknown();
            if (need > 0 && count(possible) >= need) v.atLeast.push_back({p.seat, possible, need});
            break;
        }
        default:
            break;
    }
}

}  // namespace

SeatView buildSeatView(const Stato& s) {
    SeatView v;
    v.me = s.Turno - 1;
    v.regole = s.Regole;
    v.trickCard.fill(-1);
    const Regolamento& r = s.Regole;
    if (v.me < 0 || v.me >= kSeats || !classicTable(r)) {
        v.consistent = false;
        return v;
    }
    for (int seat = 0; seat < kSeats; ++seat) v.side[seat] = latoDi(r, seat + 1) - 1;
    v.partner = compagnoDi(r, s.Turno) - 1;

    // The seat's own hand: the cards of its slots not marked played.
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t voce = s.Mani[s.Turno][n];
        if (voce >= 1 && voce <= kCarte) v.hand |= bit(indexOfCode(voce));
    }

    // The history, trick by trick: who led, who followed suit, what each trick was worth.
    std::vector<Played> storia;
    storia.reserve(s.Storia.size());
    int leader = -1;
    for (size_t i = 0; i < s.Storia.size(); ++i) {
        const Giocata& g = s.Storia[i];
        if (g.posto < 1 || g.posto > kPosti || g.carta < 1 || g.carta > kCarte) {
            v.consistent = false;
            return v;
        }
        const int seat = g.posto - 1, card = indexOfCode(g.carta);
        const int inTrick = static_cast<int>(i % kSeats);
        if (inTrick == 0) {
            // The first card of a deal is led by the seat after the dealer, every other trick
            // by the winner of the one before.
            if (i == 0 && s.Cartaro >= 1 && s.Cartaro <= kPosti &&
                seat != prossimo(r, s.Cartaro) - 1) {
                v.consistent = false;
            }
            if (i > 0) v.consistent = v.consistent && seat == leader;
            leader = seat;
        } else if (seat != (leader + inTrick) % kSeats) {
            v.consistent = false;
        }
        if (v.played & bit(card)) v.consistent = false;
        v.played |= bit(card);
        v.playedBy[seat] |= bit(card);
        const bool byLeader = inTrick == 0;
        const uint8_t call =
            chiamataMostrata(g.segnale, g.carta, byLeader, static_cast<int>(i) + 1, s.Regole)
                ? g.segnale
                : uint8_t{kNessuna};
        storia.push_back({seat, card, call});
        if (!byLeader && suitOf(card) != suitOf(storia[i - inTrick].card)) {
            v.voids[seat] |= static_cast<uint8_t>(1u << suitOf(storia[i - inTrick].card));
        }
        if (inTrick == kSeats - 1) {
            const Played* trick = &storia[i - inTrick];
            leader = winnerByTheRules(trick);
            int t = 0;
            for (int k = 0; k < kSeats; ++k) t += thirdsOf(trick[k].card);
            v.thirds[v.side[leader]] += t;
            v.tricksDone += 1;
        }
    }
    if (!v.consistent || (v.hand & v.played) != 0) {
        v.consistent = false;
        return v;
    }

    // The current trick.
    v.inTrick = static_cast<int>(storia.size() % kSeats);
    const size_t first = storia.size() - v.inTrick;
    v.leader = v.inTrick == 0 ? v.me : storia[first].seat;
    if (v.inTrick == 0 && leader >= 0 && leader != v.me) v.consistent = false;
    if ((v.leader + v.inTrick) % kSeats != v.me) v.consistent = false;
    for (size_t i = first; i < storia.size(); ++i) {
        v.trickCard[storia[i].seat] = storia[i].card;
        if (storia[i].call == kBusso) v.bussoSeat = storia[i].seat;
    }

    // Cards still held: those dealt, less those played. The unseen cards must fill the others.
    int unseenNeeded = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        v.held[seat] = r.carteDate - count(v.playedBy[seat]);
        if (seat != v.me) unseenNeeded += v.held[seat];
    }
    if (v.held[v.me] != count(v.hand) || unseenNeeded != count(v.unknown())) {
        v.consistent = false;
        return v;
    }

    for (size_t i = 0; i < storia.size(); ++i) {
        if (storia[i].seat != v.me && storia[i].call != kNessuna) readCall(v, storia, i);
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        if (posto - 1 != v.me && s.Accuso_Annunciato[posto])
            readDeclaration(v, posto - 1, s.Accuso_Dichiarato[posto]);
    }

    // The partner's busso: answered in the trick where the partner knocked in the suit led;
    // owed back at this seat's next lead when it answered holding two or more of the suit.
    // A seat that plays alone has no partner's busso to answer.
    const int partner = v.partner;
    if (partner < 0) return v;
    if (v.bussoSeat == partner && v.trickCard[partner] >= 0 &&
        suitOf(v.trickCard[partner]) == v.ledSuit()) {
        v.partnerBussoSuit = v.ledSuit();
    }
    if (v.inTrick == 0) {
        int owed = -1;
        for (size_t t = 0; t + kSeats <= storia.size(); t += kSeats) {
            const Played* trick = &storia[t];
            if (trick[0].seat == v.me) owed = -1;  // a lead of this seat settles any debt
            int partnerAt = -1, meAt = -1;
            for (int k = 0; k < kSeats; ++k) {
                if (trick[k].seat == partner) partnerAt = k;
                if (trick[k].seat == v.me) meAt = k;
            }
            const int suit = suitOf(trick[0].card);
            if (trick[partnerAt].call != kBusso || suitOf(trick[partnerAt].card) != suit ||
                meAt < partnerAt || suitOf(trick[meAt].card) != suit) {
                continue;
            }
            // How many of the suit this seat held when it answered: those it holds now and
            // those it has played since, that trick's card included.
            Cards mine = v.hand & suitCards(suit);
            for (size_t j = t + meAt; j < storia.size(); ++j) {
                if (storia[j].seat == v.me && suitOf(storia[j].card) == suit)
                    mine |= bit(storia[j].card);
            }
            if (count(mine) >= 2) owed = suit;
        }
        if (owed >= 0 && (v.hand & suitCards(owed)) != 0) v.returnSuit = owed;
    }
    return v;
}

}  // namespace tressette::esperto
