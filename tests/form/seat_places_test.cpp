// SPDX-License-Identifier: GPL-3.0-or-later
// Where the seats sit: one function gives each seat its place from the seat the window shows the
// table from, and everything placed by seat follows it. A window shown from seat 3 (the person
// still plays seat 1) puts seat 3 at the bottom, seat 4 on the right, seat 1 at the top and
// seat 2 on the left, at the very places a window shown from seat 1 gives the seats there.
#include <gtest/gtest.h>

#include "form/seat_geometry.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// The seat at each place (bottom, right, top, left), for each seat the table is shown from.
struct CasoLuoghi {
    int finestra;
    std::array<int, kLuoghi> posti;
};

class Luoghi : public ::testing::TestWithParam<CasoLuoghi> {};

TEST_P(Luoghi, OgniPostoAlSuoLuogo) {
    const CasoLuoghi& c = GetParam();
    for (int l = 0; l < kLuoghi; ++l) {
        const int posto = c.posti[static_cast<size_t>(l)];
        EXPECT_EQ(static_cast<int>(luogo(posto, c.finestra)), l) << "seat " << posto;
        EXPECT_EQ(postoAl(static_cast<Luogo>(l), c.finestra), posto) << "place " << l;
    }
}

INSTANTIATE_TEST_SUITE_P(DaOgniPosto, Luoghi,
                         ::testing::Values(CasoLuoghi{1, {1, 2, 3, 4}}, CasoLuoghi{2, {2, 3, 4, 1}},
                                           CasoLuoghi{3, {3, 4, 1, 2}},
                                           CasoLuoghi{4, {4, 1, 2, 3}}));

constexpr int kFermo = 77;

// A match on the headless platform shown from seat 3, up to the person's first turn: seat 1
// deals, so seats 2, 3 and 4 play their first cards before the person.
struct VistaDalPosto3 : ::testing::Test {
    void SetUp() override {
        // The draw gives seat 2 the 4, seat 3 the 5, seat 4 the 6 and seat 1 the Re.
        partita = std::make_unique<PartitaHeadless>(
            impostazioni({.mazzo = mazzoCheIniziaCon({4, 5, 6, 10})}));
        partita->g.v.Posto_Finestra = 3;
        PersonaAutomatica persona(partita->g, partita->p);
        partita->p.persona([&] {
            const Stato& s = partita->g.s;
            if (s.Cartaro != 0 && s.Messaggio.empty() && s.Mani[1][1] == 0 && sorteggio.empty()) {
                for (int c : {4, 5, 6, 10}) {
                    const Controllo& k = partita->f.c(carta(c));
                    sorteggio.push_back({k.left, k.top});
                }
            }
            if (PersonaAutomatica::tocca(s)) throw FineProgramma{kFermo};
            return persona();
        });
        ASSERT_EQ(partita->esegui(), kFermo);
        ASSERT_EQ(partita->g.s.Cartaro, 1);
    }
    // The painted backs whose top-left corner is (x, y), of the given picture; negative: any.
    int dorsi(const Immagine& immagine, double x, double y) const {
        int n = 0;
        for (const Disegno& d : partita->f.superficie().elenco()) {
            if (d.tipo != Disegno::Tipo::Immagine || d.immagine != immagine) continue;
            if ((x < 0 || std::abs(d.x1 - x) < 1e-3) && (y < 0 || std::abs(d.y1 - y) < 1e-3)) ++n;
        }
        return n;
    }
    std::unique_ptr<PartitaHeadless> partita;
    std::vector<std::pair<double, double>> sorteggio;  // where the four drawn cards lay
};

TEST_F(VistaDalPosto3, OgniCosaStaDoveStaIlSuoPosto) {
    const Stato& s = partita->g.s;
    const FinestraDelGioco& f = partita->f;

    // The drawn cards, in front of their seats: seat 2 on the left, 3 at the bottom, 4 on the
    // right, 1 at the top.
    ASSERT_EQ(sorteggio.size(), 4u);
    const std::vector<std::pair<double, double>> estratte = {
        {15, 249}, {368, 477.6}, {726, 249}, {368, 20.4}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(sorteggio[i].first, estratte[i].first, 1e-3) << "drawn card " << i;
        EXPECT_NEAR(sorteggio[i].second, estratte[i].second, 1e-3) << "drawn card " << i;
    }

    // Seat 3's hand face up along the bottom, each card in its slot, its played card gone.
    int inMano = 0;
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t c = s.Mani[3][i];
        if (c > kGiocata) continue;
        ++inMano;
        const Controllo& k = f.c(carta(c));
        EXPECT_NEAR(k.left, 220.8 + (i - 1) * 32, 1e-3) << "slot " << i;
        EXPECT_NEAR(k.top, 478, 1e-3) << "slot " << i;
        EXPECT_EQ(k.tag, kInMano);
    }
    EXPECT_EQ(inMano, 9);
    // Seat 1's cards are backs: ten upright at the top; none of its pictures is on the table.
    for (int i = 1; i <= kCartePerMano; ++i) EXPECT_GE(f.c(carta(s.Mani[1][i])).left, 800);
    EXPECT_EQ(dorsi(kDorsoVerticale, -1, 25), 10);
    EXPECT_EQ(dorsi(kDorsoVerticale, -1, -1), 10);
    // Seat 4 on the right and seat 2 on the left have played: nine sideways backs each.
    EXPECT_EQ(dorsi(kDorsoOrizzontale, 693, -1), 9);
    EXPECT_EQ(dorsi(kDorsoOrizzontale, 5, -1), 9);
    EXPECT_EQ(dorsi(kDorsoOrizzontale, -1, -1), 18);

    // The three cards played, at their seats' table places: seat 2 bottom left, seat 3 bottom
    // right, seat 4 top right.
    const std::array<std::pair<double, double>, 5> tavolo = {
        std::pair{0.0, 0.0}, {0, 0}, {333, 303}, {403, 303}, {403, 195}};
    for (int posto = 2; posto <= 4; ++posto) {
        const Controllo& k = f.c(carta(s.Tavolo[posto]));
        EXPECT_NEAR(k.left, tavolo[posto].first, 1e-3) << "seat " << posto;
        EXPECT_NEAR(k.top, tavolo[posto].second, 1e-3) << "seat " << posto;
    }

    // The names: seat 3's at the bottom, the person's at the top in white (its turn), seat 4's
    // downwards on the right and seat 2's on the left.
    ASSERT_EQ(testi(f, "Carla").size(), 1u);
    EXPECT_NEAR(testi(f, "Carla")[0].x1, 368, 1e-3);
    EXPECT_NEAR(testi(f, "Carla")[0].y1, 584, 1e-3);
    ASSERT_EQ(testi(f, "Tu").size(), 1u);
    EXPECT_NEAR(testi(f, "Tu")[0].y1, 6, 1e-3);
    EXPECT_EQ(testi(f, "Tu")[0].colore, kBianco);
    ASSERT_EQ(testi(f, "D").size(), 1u);
    EXPECT_NEAR(testi(f, "D")[0].x1, 673, 1e-3);
    ASSERT_EQ(testi(f, "B").size(), 1u);
    EXPECT_NEAR(testi(f, "B")[0].x1, 122, 1e-3);
}

}  // namespace
}  // namespace tressette::prova
