// SPDX-License-Identifier: GPL-3.0-or-later
// The "Esperto" level: a determinized search over what the seat may know.
//
// 1. The seat's view is built from its own hand and the public record of the deal only (the
//    cards played with their shown calls, the announced declarations): seat_view.h.
// 2. Many lay-outs of the unseen cards consistent with that view are drawn: each seat's number
//    of cards, the voids it showed, its announced declarations and, while they hold together,
//    the meaning of its calls (world_sampler.h).
// 3. In every lay-out each candidate card (and, when leading, its call, busso included) is
//    played out to the end of the deal by a fast greedy policy for all four seats (playout.h);
//    the result is the points of the seat's own pair, whole points first and thirds as a tie
//    break (declarations are fixed and play no part).
// 4. The candidate with the best total over the same lay-outs wins. The number of lay-outs is
//    fixed by the budget through a calibration constant (search.h), never by the clock; the
//    search's generator is seeded from the game's, so the same seed gives the same choice.
// Calls and the answer to a partner's busso follow fixed conventions (conventions.h), so that a
// person partnering this seat can rely on them.
#include "ai/esperto/esperto.h"

#include "ai/esperto/card_bits.h"
#include "ai/esperto/search.h"
#include "ai/esperto/seat_view.h"
#include "rules/playing.h"

namespace tressette {

namespace {
constexpr double kDueAllaTrentadue = 4294967296.0;

// A 64-bit seed for the search, drawn from the game's generator.
uint64_t semeRicerca(Casuale& caso) {
    const auto alto = static_cast<uint64_t>(caso.r() * kDueAllaTrentadue);
    const auto basso = static_cast<uint64_t>(caso.r() * kDueAllaTrentadue);
    return (alto << 32) | basso;
}
}  // namespace

int tempoEsperto(const Livelli& livelli) {
    return livelli.tempoMs != 0 ? livelli.tempoMs : kTempoEspertoPredefinito;
}

bool sceltaEsperto(Stato& s, Casuale& caso, const Livelli& livelli) {
    using namespace esperto;
    const SeatView v = buildSeatView(s);
    if (!v.consistent || v.hand == 0) return false;
    const SearchResult r = search(v, tempoEsperto(livelli), semeRicerca(caso));
    if (r.choice.card < 0) return false;

    const uint8_t carta = codeOfIndex(r.choice.card);
    const int posto = postoDellaCarta(s, s.Turno, carta);
    if (posto == 0) return false;

    const uint8_t compagno =
        compagnoDi(s.Regole, s.Turno) != 0 ? compagnoDi(s.Regole, s.Turno) : partnerOf(v.me) + 1;
    const int seme = suitOf(r.choice.card) + 1;
    if (v.inTrick == 0) {
        s.Seme_Esame = static_cast<uint8_t>(seme);
        s.Seme_Da_Ritornare[s.Turno] = 0;  // any lead settles a suit owed back
    } else {
        s.Seme_Esame = static_cast<uint8_t>(v.ledSuit() + 1);
        if (v.partnerBussoSuit >= 0) {
            // The busso is answered once; holding two or more of its suit, the suit is owed back.
            s.Segnale[compagno] = kNessuna;
            if (count(v.hand & suitMask(v.partnerBussoSuit)) >= 2)
                s.Seme_Da_Ritornare[s.Turno] = static_cast<uint8_t>(v.partnerBussoSuit + 1);
        }
    }
    s.Segnale[s.Turno] = r.choice.call;
    giocoLaCarta(s, s.Turno, posto);
    return true;
}

}  // namespace tressette
