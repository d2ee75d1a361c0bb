// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

TRESSETTE_CASI_PER_NOME

enum class Chiamata { Volo, Busso, Striscio };

struct CasoChiamata {
    const char* nome;
    Chiamata chiamata;
    int posto, primo;
    int carta;          // card code
    int chiamateTutti;  // 1: every seat, 2: the leader only
    int carteGiocate;
    double dx, dy;  // where the card ends, from where it started (0, 0: not animated)
    int effetto;    // the effect heard, -1 none
};

class Animazione : public ::testing::TestWithParam<CasoChiamata> {
  protected:
    void SetUp() override {
        partita.g.Form_Load();
        Vista& v = partita.g.v;
        v.Centro_X = 400, v.Centro_Y = 300, v.Larg_Carta = 64, v.Alt_Carta = 102;
    }
    PartitaHeadless partita;
};

TEST_P(Animazione, CancelloEArrivo) {
    const CasoChiamata& c = GetParam();
    Stato& s = partita.g.s;
    s.Turno = static_cast<uint8_t>(c.posto);
    s.Primo_Di_Mano = static_cast<uint8_t>(c.primo);
    s.Carta_Scelta = static_cast<uint8_t>(c.carta);
    s.Regole.chiamate = static_cast<uint8_t>(c.chiamateTutti);
    s.Carte_Giocate = static_cast<uint8_t>(c.carteGiocate);
    s.Segnale[c.posto] = static_cast<uint8_t>(c.chiamata == Chiamata::Volo    ? 1
                                              : c.chiamata == Chiamata::Busso ? 2
                                                                              : 3);
    partita.f.muovi(carta(c.carta), 300, 200);
    const double inizio = partita.p.adessoMs();
    switch (c.chiamata) {
        case Chiamata::Volo:
            partita.g.tavola.liscio();
            break;
        case Chiamata::Busso:
            partita.g.tavola.busso();
            break;
        case Chiamata::Striscio:
            partita.g.tavola.striscio();
            break;
    }
    const Controllo& k = partita.f.c(carta(c.carta));
    const bool animata = c.effetto >= 0;
    if (c.chiamata == Chiamata::Busso && animata) {
        // Back where it started, or a fraction of a unit past it.
        EXPECT_LE(k.left - 300, 0);
        EXPECT_GT(k.left - 300, -0.31);
    } else {
        EXPECT_NEAR(k.left - 300, c.dx, 1e-4);
    }
    EXPECT_NEAR(k.top - 200, c.dy, 1e-4);
    const auto& suonati = partita.p.effettiRegistrati().suonati;
    if (animata) {
        ASSERT_FALSE(suonati.empty());
        EXPECT_EQ(suonati.back().first, s.Segmenti_Suono[c.effetto]);
        EXPECT_EQ(effetti(partita, c.effetto), c.chiamata == Chiamata::Busso ? 2 : 1);
        EXPECT_GE(partita.p.adessoMs() - inizio, 1525);  // its closing pause
    } else {
        EXPECT_TRUE(suonati.empty());
        EXPECT_EQ(partita.p.adessoMs(), inizio);
    }
    EXPECT_FALSE(partita.p.timerAttivo(IdTimer::EOcarta));
    EXPECT_FALSE(partita.p.timerAttivo(IdTimer::NScarta));
}

INSTANTIATE_TEST_SUITE_P(
    Chiamate, Animazione,
    ::testing::Values(
        CasoChiamata{"VoloPersonaSale", Chiamata::Volo, 1, 1, 5, 1, 1, 0, -42, 1},
        CasoChiamata{"VoloCompagnoScende", Chiamata::Volo, 3, 3, 5, 1, 3, 0, 42, 1},
        CasoChiamata{"VoloDestraVersoSinistra", Chiamata::Volo, 2, 1, 5, 1, 2, -32, 0, 1},
        CasoChiamata{"VoloSinistraVersoDestra", Chiamata::Volo, 4, 1, 5, 1, 4, 32, 0, 1},
        CasoChiamata{"VoloDiChiSegueNegato", Chiamata::Volo, 4, 1, 5, 2, 4, 0, 0, -1},
        CasoChiamata{"VoloDiChiApreConsentito", Chiamata::Volo, 4, 4, 5, 2, 4, 32, 0, 1},
        CasoChiamata{"VoloUltimaMano", Chiamata::Volo, 2, 2, 5, 1, 37, 0, 0, -1},
        CasoChiamata{"Striscio", Chiamata::Striscio, 2, 1, 5, 1, 2, 10.2, 0, 3},
        CasoChiamata{"StriscioDiChiSegueNegato", Chiamata::Striscio, 3, 1, 5, 2, 3, 0, 0, -1},
        CasoChiamata{"Busso", Chiamata::Busso, 1, 1, 5, 1, 1, 0, 0, 2},
        CasoChiamata{"BussoDiChiSegueConsentito", Chiamata::Busso, 3, 1, 5, 2, 3, 0, 0, 2},
        CasoChiamata{"BussoConUnTre", Chiamata::Busso, 1, 1, 13, 1, 1, 0, 0, -1},
        CasoChiamata{"BussoUltimaMano", Chiamata::Busso, 1, 1, 5, 1, 37, 0, 0, -1}),
    [](const auto& info) { return info.param.nome; });

TEST(Animazione, SenzaFruscioSiMuoveInSilenzio) {
    PartitaHeadless partita(impostazioni({.fruscio = 0}));
    partita.g.Form_Load();
    Stato& s = partita.g.s;
    s.Turno = s.Primo_Di_Mano = 2;
    s.Carta_Scelta = 5;
    s.Regole.chiamate = kChiamateDiTutti;
    s.Carte_Giocate = 1;
    partita.f.muovi(carta(5), 300, 200);
    partita.g.tavola.striscio();
    EXPECT_NEAR(partita.f.c(carta(5)).left, 310.2, 1e-4);
    EXPECT_TRUE(partita.p.effettiRegistrati().suonati.empty());
}

}  // namespace
}  // namespace tressette::prova
