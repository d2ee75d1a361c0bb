// SPDX-License-Identifier: GPL-3.0-or-later
// The Campione's play: it sees only what its seat may see, it is repeatable for a seed whatever
// it searched before, it plays legal cards with the Esperto's honest calls and answers its
// partner's busso as the Esperto does; and the Oracolo, which sees every hand, never gives away
// any of the result it can force.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ai/campione/campione.h"
#include "ai/campione/information_set_search.h"
#include "ai/card_choice.h"
#include "ai/esperto/conventions.h"
#include "ai/esperto/esperto.h"
#include "ai/esperto/seat_view.h"
#include "ai/solver/solver.h"
#include "esperto_fixture.h"
#include "hidden_hands.h"
#include "rules/move.h"

namespace tressette {
namespace {

// A budget small enough for the tests, large enough that the Campione solves lay-outs from the
// middle of the deal on.
constexpr uint16_t kTempoCampione = 2;

struct Esito {
    uint8_t carta, posto, segnale, segnaleDelCompagno, semeEsame, daRitornare;
    bool operator==(const Esito&) const = default;
};

Livelli livelliCampione(int posto) {
    Livelli livelli;
    livelli.perPosto[posto] = kLivelloCampione;
    livelli.tempoMs = kTempoCampione;
    return livelli;
}

// The partner's call when the choice leaves it as it found it.
constexpr uint8_t kInvariata = 0xFF;

Esito sceltaConSeme(Stato s, uint32_t seme) {
    Casuale caso(semiInSequenza(seme));
    const int p = s.Turno;
    const uint8_t delCompagno = s.Segnale[compagnoDi(s.Regole, p)];
    EXPECT_EQ(applicoMossa(s, scelgo_carta_da_giocare(s, caso, livelliCampione(p))),
              Rifiuto::Nessuno);
    const uint8_t compagno = s.Segnale[compagnoDi(s.Regole, p)];
    return {s.Carta_Scelta, s.Posto_Scelto,
            s.Segnale[p],   compagno == delCompagno ? kInvariata : compagno,
            s.Seme_Esame,   s.Seme_Da_Ritornare[p]};
}

bool risolve(const Stato& s) {
    return campione::solvesAt(kTempoCampione, kCarte - static_cast<int>(s.Storia.size()));
}

TEST(Campione, VedeSoloCioCheIlSuoPostoPuoVedere) {
    // Whole deals by the rule-based player, and positions after the calls and declarations.
    auto posizioni = prova::posizioniDiSmazzate(4, 2025);
    const auto dopoLeChiamate = prova::posizioniDopoLeChiamate(4200, 3);
    EXPECT_TRUE(prova::copreOgniVista(dopoLeChiamate));
    posizioni.insert(posizioni.end(), dopoLeChiamate.begin(), dopoLeChiamate.end());
    Casuale altro(semiInSequenza(8));
    int risolte = 0;
    for (size_t i = 0; i < posizioni.size(); ++i) {
        const Stato& s = posizioni[i];
        SCOPED_TRACE(::testing::Message() << "position " << i);
        const Stato t = prova::altreManiNascoste(s, altro);
        // The deck changes with the hidden hands.
        EXPECT_EQ(t.Mazzo != s.Mazzo, t.Mani != s.Mani);
        const Esito a = sceltaConSeme(s, 100 + static_cast<uint32_t>(i));
        EXPECT_NE(a.carta, 0);
        EXPECT_EQ(a, sceltaConSeme(t, 100 + static_cast<uint32_t>(i)));
        // The suggestion to the person sees no more: a legal card of the seat, the same in both.
        const ConsiglioCampione c = consiglioCampione(s, 100 + i, livelliCampione(s.Turno));
        const ConsiglioCampione d = consiglioCampione(t, 100 + i, livelliCampione(s.Turno));
        EXPECT_EQ(c.carta, d.carta);
        EXPECT_EQ(c.chiamata, d.chiamata);
        const esperto::SeatView v = esperto::buildSeatView(s);
        EXPECT_NE(esperto::allowedCards(v) & esperto::bit(esperto::indexOfCode(c.carta)), 0u);
        risolte += risolve(s);
    }
    EXPECT_GT(risolte, static_cast<int>(posizioni.size()) / 4);  // the solves were reached
}

// The solver's table is emptied before every choice: a choice made again after other searches
// is the same choice.
TEST(Campione, LaStessaSementeDaLaStessaSceltaQualunqueCosaAbbiaCercatoPrima) {
    const auto posizioni = prova::posizioniDiSmazzate(2, 99);
    std::vector<Esito> prima;
    for (const Stato& s : posizioni) prima.push_back(sceltaConSeme(s, 7));
    for (size_t i = posizioni.size(); i-- > 0;) {
        EXPECT_EQ(sceltaConSeme(posizioni[i], 7), prima[i]) << "position " << i;
    }
}

// Whole deals with the Esperto at seat 1 (it knocks), the Campione at seat 3, its partner, and
// the rule-based player at seats 2 and 4: the Campione's card is one the Esperto's conventions
// allow (the answer to the busso, a suit led back), its call the Esperto's plain honest call.
TEST(Campione, CarteLeciteChiamateOnesteERispostaAlBusso) {
    const std::array<uint8_t, 5> livelli = {0, kLivelloEsperto, kLivelloNormale, kLivelloCampione,
                                            kLivelloNormale};
    const auto posizioni = prova::posizioniDiSmazzate(30, 404, livelli);
    int risposte = 0, chiamate = 0;
    for (size_t i = 0; i < posizioni.size(); ++i) {
        Stato s = posizioni[i];
        if (s.Turno != 3) continue;
        Livelli tempo;
        tempo.tempoMs = kTempoCampione;
        const esperto::SeatView v = esperto::buildSeatView(s);
        ASSERT_TRUE(v.consistent);
        Casuale caso(semiInSequenza(static_cast<uint32_t>(i)));
        ASSERT_TRUE(sceltaCampione(s, caso, tempo));
        SCOPED_TRACE(::testing::Message() << "position " << i << " plays " << int(s.Carta_Scelta));
        const int carta = esperto::indexOfCode(s.Carta_Scelta);
        EXPECT_NE(esperto::allowedCards(v) & esperto::bit(carta), 0u);
        if (s.Segnale[3] == kBusso) {
            // Only early in the deal, where it does not solve, and honest.
            EXPECT_FALSE(risolve(posizioni[i]));
            EXPECT_TRUE(esperto::mayKnock(v, carta));
        } else {
            EXPECT_EQ(s.Segnale[3], esperto::plainCall(v, carta));
        }
        risposte += v.partnerBussoSuit >= 0;
        chiamate += s.Segnale[3] != kNessuna;
    }
    EXPECT_GT(risposte, 0);
    EXPECT_GT(chiamate, 0);
}

// Late in the deal, where the Campione solves lay-outs: seat 1 leads a plain card with busso in a
// suit of which it keeps two honours, seat 2 plays by rule, and the Campione at seat 3, holding
// two or more of the suit, takes the trick with its highest card when that wins it, then leads
// the suit back.
TEST(Campione, RispondeAlBussoAncheQuandoRisolve) {
    constexpr int kCarteGiocatePrima = 16, kSmazzate = 600, kCasi = 12;
    constexpr uint16_t kTempo = 10;  // enough to solve from the fifth trick
    Casuale caso(semiInSequenza(77));
    SmazzataSenzaFinestra d(caso);
    d.livelli.tempoMs = kTempo;
    int casi = 0, presi = 0, ritorni = 0;
    for (int k = 0; k < kSmazzate && casi < kCasi; ++k) {
        d.livelli.perPosto = {};
        d.mescolaEDistribuisci(k % kPosti + 1);
        while (d.s.Carte_Giocate < kCarteGiocatePrima || d.s.Turno != 1 ||
               d.s.Carte_Giocate % kPosti != 0) {
            if (d.finita()) break;
            d.gioca();
        }
        if (d.finita()) continue;
        // A plain card of a suit in which seat 1 keeps two honours and seat 3 holds two cards.
        uint8_t bussata = 0;
        for (int n = 1; n <= kCartePerMano && bussata == 0; ++n) {
            const uint8_t c = d.s.Mani[1][n];
            if (c < 1 || c > kCarte || ValCarta(c) <= 3) continue;
            int onori = 0, delTerzo = 0;
            for (int m = 1; m <= kCartePerMano; ++m) {
                const uint8_t a = d.s.Mani[1][m], b = d.s.Mani[3][m];
                onori += a >= 1 && a <= kCarte && Seme(a) == Seme(c) && ValCarta(a) <= 3;
                delTerzo += b >= 1 && b <= kCarte && Seme(b) == Seme(c);
            }
            if (onori >= 2 && delTerzo >= 2) bussata = c;
        }
        if (bussata == 0) continue;
        d.livelli.perPosto[3] = kLivelloCampione;
        d.gioca(bussata, kBusso);
        d.gioca();
        d.inizioTurno();
        const esperto::SeatView v = esperto::buildSeatView(d.s);
        ASSERT_EQ(v.partnerBussoSuit, Seme(bussata) - 1);
        ASSERT_TRUE(campione::solvesAt(kTempo, kCarte - static_cast<int>(d.s.Storia.size())));
        const esperto::Cards ammesse = esperto::allowedCards(v);
        d.registra(scelgo_carta_da_giocare(d.s, caso, d.livelli));
        const int carta = esperto::indexOfCode(d.s.Storia.back().carta);
        SCOPED_TRACE(::testing::Message() << "deal " << k << " answers " << carta);
        EXPECT_NE(ammesse & esperto::bit(carta), 0u);
        ++casi;
        if (esperto::count(ammesse) == 1) ++presi;  // its highest card takes the trick
        d.gioca();
        if (d.s.Turno == 3 && d.s.Seme_Da_Ritornare[3] != 0) {
            d.gioca();
            EXPECT_EQ(Seme(d.s.Storia.back().carta), Seme(bussata));
            ++ritorni;
        }
    }
    EXPECT_GE(casi, kCasi);
    EXPECT_GT(presi, 0);
    EXPECT_GT(ritorni, 0);
}

// Where it does not solve, last to play to a trick worth a point or more that an opponent holds,
// with a card that takes it: the tree search mostly takes it. Not always: keeping a 3 or a 2 for
// later may be worth more, and the Esperto's search then agrees; but a result credited to the
// wrong pair on the seat's own path would give nearly every such trick away.
TEST(Campione, LaRicercaAllInizioPrendeUnaPresaRicca) {
    constexpr int kTerziDiUnPunto = 3, kMinimoCasi = 10;
    const auto posizioni = prova::posizioniDiSmazzate(300, 2718);
    int casi = 0, prese = 0;
    for (size_t i = 0; i < posizioni.size(); ++i) {
        const esperto::SeatView v = esperto::buildSeatView(posizioni[i]);
        if (risolve(posizioni[i]) || v.inTrick != esperto::kSeats - 1) continue;
        int vincente = v.leader, terzi = 0;
        for (int k = 0; k < v.inTrick; ++k) {
            const int posto = (v.leader + k) & 3, carta = v.trickCard[posto];
            terzi += esperto::thirdsOf(carta);
            if (esperto::suitOf(carta) == esperto::suitOf(v.trickCard[vincente]) &&
                carta > v.trickCard[vincente])
                vincente = posto;
        }
        const esperto::Cards prendono =
            esperto::allowedCards(v) & esperto::strongerThan(v.trickCard[vincente]);
        if (esperto::pairOf(vincente) == esperto::pairOf(v.me) || terzi < kTerziDiUnPunto ||
            !prendono)
            continue;
        const esperto::Candidate c = campione::informationSetSearch(v, kTempoCampione, 5 + i);
        ++casi;
        prese += (prendono & esperto::bit(c.card)) != 0;
    }
    EXPECT_GE(casi, kMinimoCasi);
    EXPECT_GE(prese * 4, casi * 3) << prese << " of " << casi;
}

// The result pair A can force, for the deal as the record holds it.
int valoreA(const Stato& s) {
    solver::Deal d;
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t c = s.Mani[posto][n];
            if (c >= 1 && c <= kCarte) d.hands[posto - 1] |= solver::bit(solver::indexOfCode(c));
        }
    }
    const size_t inPresa = s.Storia.size() % kPosti;
    d.inTrick = static_cast<int>(inPresa);
    d.leader = inPresa ? s.Storia[s.Storia.size() - inPresa].posto - 1 : s.Turno - 1;
    for (size_t k = 0; k < inPresa; ++k)
        d.trick[k] = solver::indexOfCode(s.Storia[s.Storia.size() - inPresa + k].carta);
    d.thirds = {s.Punti_Carte[1], s.Punti_Carte[2]};
    solver::Solver risolutore(16);
    return risolutore.solve(d).value[0];
}

// Pair A plays by the Oracolo from the fifth trick, pair B by rule: at every card the result pair
// A can force never goes down (the Oracolo keeps it, the rule-based pair can only give some
// away), and the deal ends with at least what it could force when the Oracolo took over.
TEST(Oracolo, NonCedeMaiIlRisultatoCheSiPuoAssicurare) {
    constexpr int kSmazzate = 12, kCartePrimaDellOracolo = 16;
    Casuale caso(semiInSequenza(31));
    SmazzataSenzaFinestra d(caso);
    int migliorati = 0;
    for (int k = 0; k < kSmazzate; ++k) {
        d.livelli.perPosto = {};
        d.mescolaEDistribuisci(k % kPosti + 1);
        for (int c = 0; c < kCartePrimaDellOracolo; ++c) d.gioca();
        d.livelli.perPosto[1] = d.livelli.perPosto[3] = kLivelloOracolo;
        const int iniziale = valoreA(d.s);
        int prima = iniziale;
        while (!d.finita()) {
            d.gioca();
            if (d.finita()) break;
            const int ora = valoreA(d.s);
            ASSERT_GE(ora, prima) << "deal " << k << " card " << int(d.s.Carte_Giocate);
            migliorati += ora > prima;
            prima = ora;
        }
        // The deal's end: pair A's thirds and the last trick, worth what the solver counts.
        const int terziA = d.s.Punti_Carte[1];
        const bool ultimaA = latoDi(d.s.Regole, d.s.Turno) == 1;
        EXPECT_EQ(solver::dealValue(terziA, ultimaA), prima) << "deal " << k;
        EXPECT_GE(prima, iniziale);
    }
    EXPECT_GT(migliorati, 0);  // the rule-based pair did give something away
}

}  // namespace
}  // namespace tressette
