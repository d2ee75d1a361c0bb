// SPDX-License-Identifier: GPL-3.0-or-later
// The Esperto's play: it sees only what its seat may see, it is repeatable for a seed, it plays
// legal cards with honest calls, it answers its partner's busso, and the level only changes the
// seats it is set for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ai/card_choice.h"
#include "ai/esperto/esperto.h"
#include "ai/fallback_pick.h"
#include "ai_fixture.h"
#include "esperto_fixture.h"
#include "hidden_hands.h"
#include "rules/move.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Tests the Esperto through the same entry point the game uses for a choice,
// scelgo_carta_da_giocare. Most tests take positions recorded just before each card of whole
// deals, let the seat in Turno choose on a copy, and compare what the choice leaves in the record,
// gathered in an Esito. Random sources are built from fixed seeds, and a comparison of two choices
// gives each its own source with the same seed, so that a difference comes from the position or
// the level. The busso tests instead deal chosen hands and play the first cards of the deal in
// order.
TRESSETTE_CASI_PER_NOME

using prova::den;

// Seats count from 1, so entry 0 is a filler that livelliDeiPosti never reads.
constexpr std::array<uint8_t, 5> kTuttiEsperti = {0, kLivelloEsperto, kLivelloEsperto,
                                                  kLivelloEsperto, kLivelloEsperto};

// What a choice leaves in the record.
struct Esito {
    // Here posto is the slot in the hand, not a seat. The partner's signal is part of the result
    // because a choice can change it too: answering a busso clears it.
    uint8_t carta, posto, segnale, segnaleDelCompagno, semeEsame, daRitornare;
    bool operator==(const Esito&) const = default;
};

Esito esito(const Stato& s, int posto) {
    return {s.Carta_Scelta,   s.Posto_Scelto,
            s.Segnale[posto], s.Segnale[compagnoDi(s.Regole, posto)],
            s.Seme_Esame,     s.Seme_Da_Ritornare[posto]};
}

// The partner's call when the choice leaves it as it found it.
constexpr uint8_t kInvariata = 0xFF;

Esito sceltaConSeme(Stato s, uint32_t seme) {
    Casuale caso(semiInSequenza(seme));
    Livelli livelli;
    livelli.tempoMs = prova::kTempoProva;
    livelli.perPosto[s.Turno] = kLivelloEsperto;
    const uint8_t delCompagno = s.Segnale[compagnoDi(s.Regole, s.Turno)];
    EXPECT_EQ(applicoMossa(s, scelgo_carta_da_giocare(s, caso, livelli)), Rifiuto::Nessuno);
    Esito e = esito(s, s.Turno);
    if (e.segnaleDelCompagno == delCompagno) e.segnaleDelCompagno = kInvariata;
    return e;
}

TEST(Esperto, VedeSoloCioCheIlSuoPostoPuoVedere) {
    // Whole deals by the rule-based player, and positions after the calls and declarations.
    auto posizioni = prova::posizioniDiSmazzate(6, 2024);
    const auto dopoLeChiamate = prova::posizioniDopoLeChiamate(4100, 3);
    EXPECT_TRUE(prova::copreOgniVista(dopoLeChiamate));
    posizioni.insert(posizioni.end(), dopoLeChiamate.begin(), dopoLeChiamate.end());
    Casuale altro(semiInSequenza(8));
    int scelteVere = 0, diverse = 0, mazziDiversi = 0;
    for (size_t i = 0; i < posizioni.size(); ++i) {
        const Stato& s = posizioni[i];
        SCOPED_TRACE(::testing::Message() << "position " << i);
        const Stato t = prova::altreManiNascoste(s, altro);
        diverse += t.Mani != s.Mani;
        mazziDiversi += t.Mazzo != s.Mazzo;
        const Esito a = sceltaConSeme(s, 100 + static_cast<uint32_t>(i));
        EXPECT_EQ(a, sceltaConSeme(t, 100 + static_cast<uint32_t>(i)));
        scelteVere += a.carta != 0;
    }
    EXPECT_EQ(scelteVere, static_cast<int>(posizioni.size()));
    // The hidden hands and the deck did change.
    EXPECT_GT(diverse, static_cast<int>(posizioni.size()) / 2);
    EXPECT_EQ(mazziDiversi, diverse);
}

TEST(Esperto, LaStessaSementeDaLaStessaScelta) {
    const auto posizioni = prova::posizioniDiSmazzate(2, 99);
    for (size_t i = 0; i < posizioni.size(); i += 3) {
        Stato a = posizioni[i], b = posizioni[i];
        Casuale ca(semiInSequenza(7)), cb(semiInSequenza(7));
        Livelli livelli;
        livelli.tempoMs = prova::kTempoProva;
        livelli.perPosto[a.Turno] = kLivelloEsperto;
        EXPECT_EQ(applicoMossa(a, scelgo_carta_da_giocare(a, ca, livelli)), Rifiuto::Nessuno);
        EXPECT_EQ(applicoMossa(b, scelgo_carta_da_giocare(b, cb, livelli)), Rifiuto::Nessuno);
        EXPECT_EQ(esito(a, a.Turno), esito(b, b.Turno));
        EXPECT_EQ(a.Mani, b.Mani);
        EXPECT_EQ(a.Memoria, b.Memoria);
    }
}

// Whole deals with the Esperto at all four seats, with every option of who may call.
class SmazzateEsperte : public ::testing::TestWithParam<uint8_t> {};

TEST_P(SmazzateEsperte, CarteLeciteEChiamateOneste) {
    const uint8_t chiamateTutti = GetParam();
    const uint64_t ripieghi = ripieghiUsati();
    const auto posizioni =
        prova::posizioniDiSmazzate(8, 310 + chiamateTutti, kTuttiEsperti, chiamateTutti);
    int busso = 0, volo = 0, striscio = 0;
    for (size_t i = 0; i < posizioni.size(); ++i) {
        Stato s = posizioni[i];
        const int posto = s.Turno;
        const bool apre = s.Storia.size() % kPosti == 0;
        const uint8_t uscita =
            apre ? 0 : Seme(s.Storia[s.Storia.size() - s.Storia.size() % kPosti].carta);
        const auto mano = s.Mani[posto];
        auto quante = [&](int seme) {
            return std::count_if(
                s.Mani[posto].begin() + 1, s.Mani[posto].begin() + 11,
                [&](uint8_t v) { return v >= 1 && v <= kCarte && Seme(v) == seme; });
        };
        const bool puoSeguire = !apre && quante(uscita) > 0;
        Casuale caso(semiInSequenza(static_cast<uint32_t>(i)));
        EXPECT_EQ(applicoMossa(
                      s, scelgo_carta_da_giocare(s, caso, prova::livelliDeiPosti(kTuttiEsperti))),
                  Rifiuto::Nessuno);

        const uint8_t c = s.Carta_Scelta;
        SCOPED_TRACE(::testing::Message()
                     << "position " << i << " seat " << posto << " plays " << int(c));
        ASSERT_GE(s.Posto_Scelto, 1);
        ASSERT_EQ(mano[s.Posto_Scelto], c);  // an unplayed card of its own hand
        EXPECT_EQ(s.Mani[posto][s.Posto_Scelto], c + kGiocata);
        EXPECT_NE(s.Memoria[posto][Seme(c)][ValCarta(c)], kSegnoTenuta);
        if (puoSeguire) {
            EXPECT_EQ(Seme(c), uscita);
        }

        // After the card: volo only with the last card of its suit, striscio only with one more,
        // busso only leading a plain card while keeping two honours of the suit.
        const uint8_t segnale = s.Segnale[posto];
        const long restano = quante(Seme(c));
        const long onoriTenuti =
            std::count_if(s.Mani[posto].begin() + 1, s.Mani[posto].begin() + 11, [&](uint8_t v) {
                return v >= 1 && v <= kCarte && Seme(v) == Seme(c) && ValCarta(v) <= 3;
            });
        if (segnale == kVolo) {
            EXPECT_EQ(restano, 0);
        }
        if (segnale == kStriscio) {
            EXPECT_GE(restano, 1);
        }
        if (segnale == kBusso) {
            EXPECT_TRUE(apre);
            EXPECT_GT(ValCarta(c), 3);
            EXPECT_GE(onoriTenuti, 2);
        }
        if (!apre && chiamateTutti == 2) {
            EXPECT_NE(segnale, kVolo);
            EXPECT_NE(segnale, kStriscio);
        }
        if (s.Carte_Giocate > 36) {
            EXPECT_EQ(segnale, kNessuna);
        }
        busso += segnale == kBusso;
        volo += segnale == kVolo;
        striscio += segnale == kStriscio;
    }
    EXPECT_EQ(ripieghiUsati(), ripieghi) << "the search was not asked in a consistent deal";
    EXPECT_GT(busso, 0);
    EXPECT_GT(volo, 0);
    EXPECT_GT(striscio, 0);
}

INSTANTIATE_TEST_SUITE_P(ChiamateDiTuttiOSoloDiChiHaLaMano, SmazzateEsperte,
                         ::testing::Values(1, 2), [](const auto& info) {
                             return info.param == 1 ? "ChiamateDiTutti" : "SoloDiChiHaLaMano";
                         });

// The deck that deals these hands, the seat after the dealer first.
std::array<int16_t, kCarte + 1> mazzoDaMani(const std::array<std::vector<uint8_t>, 5>& mani,
                                            int cartaro) {
    // Slot 0 of the deck stays unused. Each seat's ten cards go in as one block, starting after
    // the dealer: with cartaro 4 the order is seats 1, 2, 3, 4. A hand that is not ten cards long
    // would shift all the blocks after it.
    std::array<int16_t, kCarte + 1> m{};
    int i = 1;
    for (int k = 0; k < kPosti; ++k) {
        const int posto = (cartaro + k) % kPosti + 1;
        for (uint8_t c : mani[posto]) m[i++] = c;
    }
    return m;
}

// The rest of each hand: the cards of Coppe, Bastoni and Spade, shared out in turn.
std::array<std::vector<uint8_t>, 5> conIlResto(std::array<std::vector<uint8_t>, 5> mani) {
    std::vector<bool> usata(kCarte + 1, false);
    for (const auto& m : mani)
        for (uint8_t c : m) usata[c] = true;
    int posto = 1;
    for (int c = 1; c <= kCarte; ++c) {
        // The search for a seat with room ends as long as the given cards are distinct and no hand
        // starts above ten, since forty cards then fit forty places exactly. A Denari card that a
        // case does not list is dealt here too, like den(7) in the third case.
        if (usata[c]) continue;
        while (mani[posto].size() == kCartePerMano) posto = posto % kPosti + 1;
        mani[posto].push_back(static_cast<uint8_t>(c));
        posto = posto % kPosti + 1;
    }
    return mani;
}

struct CasoBusso {
    const char* nome;
    // Entry 0 is left empty so that the index is the seat number.
    std::vector<uint8_t> denari[5];  // the Denari of each seat
    uint8_t risposta;                // seat 3's card to its partner's busso
    bool ritorna;                    // seat 3 then wins and leads Denari back
};

class RispostaAlBusso : public ::testing::TestWithParam<CasoBusso> {};

// The person (seat 1) leads the 4 of Denari with busso; seats 2 and 4 play by rule, seat 3 is
// the Esperto.
TEST_P(RispostaAlBusso, ComeLoIntendeIlCompagno) {
    const CasoBusso& c = GetParam();
    std::array<std::vector<uint8_t>, 5> mani;
    for (int p = 1; p <= kPosti; ++p) mani[p] = c.denari[p];
    mani = conIlResto(mani);
    Casuale caso(semiInSequenza(12));
    SmazzataSenzaFinestra d(caso);
    d.livelli.tempoMs = prova::kTempoProva;
    d.livelli.perPosto[3] = kLivelloEsperto;
    // With seat 4 as dealer, seat 1 leads, which makes seat 3, its partner, the third to play.
    d.distribuisci(mazzoDaMani(mani, 4), 4);

    d.gioca(den(4), kBusso);
    d.gioca();
    d.gioca();
    EXPECT_EQ(d.s.Storia[2].carta, c.risposta);
    // Checked before seat 4 plays, so it is seat 3's answer that must have cleared the call.
    EXPECT_EQ(d.s.Segnale[1], kNessuna);  // the busso is answered once
    d.gioca();
    if (c.ritorna) {
        // The winner of a trick leads the next, so this shows that seat 3 took the first one;
        // Storia[4] is then its lead.
        ASSERT_EQ(d.s.Turno, 3);
        d.gioca();
        EXPECT_EQ(Seme(d.s.Storia[4].carta), 1);
    }
}

// In the first case seat 1 holds the ace, 2 and 3, so the king of seat 3 beats what seats 2 and 4
// can play, and den(5) is left to lead back. In the second, seat 3 must follow with its single
// Denari card. In the third, the 3 is with seat 2 and outranks the king, so seat 3 gives den(5)
// and keeps den(10).
INSTANTIATE_TEST_SUITE_P(Esperto, RispostaAlBusso,
                         ::testing::Values(CasoBusso{"ilReTieneLaPresaEIlSemeTorna",
                                                     {{},
                                                      {den(1), den(2), den(3), den(4)},
                                                      {den(6), den(7)},
                                                      {den(10), den(5)},
                                                      {den(8), den(9)}},
                                                     den(10),
                                                     true},
                                           CasoBusso{"conUnaSolaCartaLaGioca",
                                                     {{},
                                                      {den(1), den(2), den(3), den(4)},
                                                      {den(6), den(7)},
                                                      {den(5)},
                                                      {den(8), den(9), den(10)}},
                                                     den(5),
                                                     false},
                                           CasoBusso{"seIlTreAvversarioPrendeTieneIlRe",
                                                     {{},
                                                      {den(1), den(2), den(4)},
                                                      {den(3), den(6)},
                                                      {den(10), den(5)},
                                                      {den(8), den(9)}},
                                                     den(5),
                                                     false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The level chooses the player of each seat: a seat's own level first, else the option.
struct CasoLivello {
    const char* nome;
    uint8_t livello;
    std::optional<uint8_t> delPosto;
    bool esperto;
};

class LivelloDelPosto : public ::testing::TestWithParam<CasoLivello> {};

TEST_P(LivelloDelPosto, SceglieIlGiocatore) {
    const CasoLivello& c = GetParam();
    const auto posizioni = prova::posizioniDiSmazzate(1, 55);
    int differenze = 0;
    for (size_t i = 0; i < posizioni.size(); ++i) {
        Stato s = posizioni[i], normale = posizioni[i], esperto = posizioni[i];
        s.Livello = c.livello;
        Livelli livelli;
        livelli.tempoMs = prova::kTempoProva;
        livelli.perPosto[s.Turno] = c.delPosto;
        normale.Livello = kLivelloNormale;
        Casuale a(semiInSequenza(3)), b(semiInSequenza(3)), e(semiInSequenza(3));
        EXPECT_EQ(applicoMossa(s, scelgo_carta_da_giocare(s, a, livelli)), Rifiuto::Nessuno);
        EXPECT_EQ(applicoMossa(normale, scelgo_carta_da_giocare(normale, b)), Rifiuto::Nessuno);
        ASSERT_TRUE(sceltaEsperto(esperto, e, livelli));
        const Esito atteso = c.esperto ? esito(esperto, s.Turno) : esito(normale, s.Turno);
        EXPECT_EQ(esito(s, s.Turno), atteso) << "position " << i;
        differenze += !(esito(normale, s.Turno) == esito(esperto, s.Turno));
    }
    EXPECT_GT(differenze, 0);  // the two players do differ, so the comparison means something
}

// The first two cases leave the seat unset, so the option decides; the last two set the seat
// against the option, and the seat must win both ways.
INSTANTIATE_TEST_SUITE_P(
    Esperto, LivelloDelPosto,
    ::testing::Values(
        CasoLivello{"normale", kLivelloNormale, std::nullopt, false},
        CasoLivello{"esperto", kLivelloEsperto, std::nullopt, true},
        CasoLivello{"normaleMaIlPostoEsperto", kLivelloNormale, kLivelloEsperto, true},
        CasoLivello{"espertoMaIlPostoNormale", kLivelloEsperto, kLivelloNormale, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette
