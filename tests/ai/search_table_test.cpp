// SPDX-License-Identifier: GPL-3.0-or-later
// The searching levels read the table from the rule book: on the classic one the seat's view has
// the rule book's sides and partner; on a table their card model does not play (each seat for
// itself, two seats) the Esperto, the Campione and the Oracolo decline and change nothing, the
// rule-based player choosing instead, and the review of a deal refuses it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ai/campione/campione.h"
#include "ai/esperto/esperto.h"
#include "ai/esperto/seat_view.h"
#include "ai/oracolo/oracolo.h"
#include "ai/review/deal_review.h"
#include "esperto_fixture.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

constexpr int kSmazzate = 2;

TEST(TavoloDelleRicerche, LaVistaHaILatiEIlCompagnoDelRegolamento) {
    for (const Stato& s : prova::posizioniDiSmazzate(kSmazzate, 31)) {
        const esperto::SeatView v = esperto::buildSeatView(s);
        ASSERT_TRUE(v.consistent);
        for (int posto = 1; posto <= kPosti; ++posto)
            EXPECT_EQ(v.side[posto - 1], latoDi(s.Regole, posto) - 1);
        EXPECT_EQ(v.partner, compagnoDi(s.Regole, s.Turno) - 1);
        // The thirds taken so far, by side, as the rules count them.
        EXPECT_EQ(v.thirds[0], s.Punti_Carte[1]);
        EXPECT_EQ(v.thirds[1], s.Punti_Carte[2]);
    }
}

struct AltroTavolo {
    const char* nome;
    std::array<uint8_t, kPosti + 1> lato;
};

class TavoloNonGiocato : public ::testing::TestWithParam<AltroTavolo> {};

TEST_P(TavoloNonGiocato, LeRicercheRinuncianoSenzaCambiareNulla) {
    const auto posizioni = prova::posizioniDiSmazzate(kSmazzate, 32);
    int provate = 0;
    for (size_t i = 0; i < posizioni.size(); i += 7, ++provate) {
        Stato s = posizioni[i];
        s.Regole.lato = GetParam().lato;
        EXPECT_FALSE(esperto::buildSeatView(s).consistent);
        Livelli livelli;
        livelli.tempoMs = prova::kTempoProva;
        Casuale caso(semiInSequenza(7));
        const Stato prima = s;
        EXPECT_FALSE(sceltaEsperto(s, caso, livelli));
        EXPECT_FALSE(sceltaCampione(s, caso, livelli));
        EXPECT_FALSE(sceltaOracolo(s));
        EXPECT_EQ(consiglioCampione(s, 1, livelli).carta, 0);
        EXPECT_EQ(s.Mani, prima.Mani);
        EXPECT_EQ(s.Segnale, prima.Segnale);
        EXPECT_EQ(s.Carta_Scelta, prima.Carta_Scelta);
        EXPECT_EQ(s.Seme_Esame, prima.Seme_Esame);
    }
    EXPECT_GT(provate, 0);

    // A whole deal's history, reviewed by that rule book.
    Regolamento r;
    r.lato = GetParam().lato;
    const Stato& ultima = posizioni[kCarte - 1];
    std::vector<Giocata> storia = ultima.Storia;
    for (int n = 1; n <= kCartePerMano; ++n) {
        const uint8_t c = ultima.Mani[ultima.Turno][n];
        if (c >= 1 && c <= kCarte) storia.push_back({ultima.Turno, c, kNessuna});
    }
    ASSERT_EQ(storia.size(), static_cast<size_t>(kCarte));
    EXPECT_THROW(AnalisiSmazzata(storia, r), std::invalid_argument);
    EXPECT_NO_THROW(AnalisiSmazzata(storia, Regolamento{}));
}

INSTANTIATE_TEST_SUITE_P(Tavoli, TavoloNonGiocato,
                         ::testing::Values(AltroTavolo{"OgnunoPerSe", {0, 1, 2, 3, 4}},
                                           AltroTavolo{"InDue", {0, 1, 2, 0, 0}},
                                           AltroTavolo{"CoppieScambiate", {0, 2, 1, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette
