// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "events/pump.h"
#include "events/timings.h"

#include "support/case_names.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Plays one call at a time on the headless program and checks where the card ends, what is heard
// and how much time passes. Each case writes the turn, the leader, the card and the rules into
// Stato, puts the card at (300, 200) and runs liscio, busso or striscio, which take no arguments
// and read that state. A refused call must leave no trace: no movement, no sound, no time.
TRESSETTE_CASI_PER_NOME

enum class Chiamata { Volo, Busso, Striscio };

struct CasoChiamata {
    const char* nome;
    Chiamata chiamata;
    // The seat that calls and the seat that led the trick; when equal, the caller is the leader.
    int posto, primo;
    int carta;          // card code
    int chiamateTutti;  // 1: every seat, 2: the leader only
    // Counts the card being called. With four seats and 40 cards, 37 is the first card of the
    // tenth and last trick, where the cases expect every call to be refused.
    int carteGiocate;
    double dx, dy;  // where the card ends, from where it started (0, 0: not animated)
    int effetto;    // the effect heard, -1 none
};

class Animazione : public ::testing::TestWithParam<CasoChiamata> {
  protected:
    void SetUp() override {
        partita.g.Form_Load();
        Vista& v = partita.g.v;
        // Set after Form_Load, so that nothing it does can replace the sizes the expected
        // distances rely on.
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
    EXPECT_FALSE(partita.p.timerAttivo(IdTimer::Timer1));  // nothing left running
}

// Some rows differ in a single condition. Seat 4's volo under rule 2 is refused when seat 1 led
// and allowed when seat 4 did; busso from a follower is allowed under the same rule, but refused
// with card 13.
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

// The card's way through a call, seen whenever the game waits: it lies where the time elapsed
// since the call began puts it, the same at every speed but for the busso's pause.
struct CasoTempo {
    const char* nome;
    Chiamata chiamata;
    int posto;
    int velocita;
    double dx, dy;     // the farthest the card gets from where it started
    double ms;         // when it gets there (for the busso, the second knock)
    int finestra = 1;  // the seat the table is shown from
};

class AnimazioneNelTempo : public ::testing::TestWithParam<CasoTempo> {};

TEST_P(AnimazioneNelTempo, LaCartaStaDoveLaMetteIlTempo) {
    const CasoTempo& c = GetParam();
    PartitaHeadless partita(impostazioni({.velocita = c.velocita}));
    partita.g.Form_Load();
    partita.g.v.Posto_Finestra = c.finestra;
    Stato& s = partita.g.s;
    s.Turno = s.Primo_Di_Mano = static_cast<uint8_t>(c.posto);
    s.Carta_Scelta = 5;
    s.Chiamate_Tutti = 1;
    s.Carte_Giocate = 1;
    partita.f.muovi(carta(5), 300, 200);
    const double inizio = partita.p.adessoMs();
    struct Visto {
        double ms, dx, dy;
    };
    std::vector<Visto> visti;
    partita.p.persona([&] {
        const Controllo& k = partita.f.c(carta(5));
        visti.push_back({partita.p.adessoMs() - inizio, k.left - 300, k.top - 200});
        return false;
    });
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
    // The share of the farthest point the card should have reached after `ms`.
    auto quota = [&](double ms) {
        if (c.chiamata != Chiamata::Busso) return std::min(ms / c.ms, 1.0);
        return std::max(ms <= c.ms ? ms / c.ms : 2 - ms / c.ms, 0.0);
    };
    // A wait between two frames (the clock's tick) sees the card where the last frame put it:
    // somewhere the time of the last display frame puts it.
    ASSERT_GT(visti.size(), 5u);
    bool inCima = false;
    for (const Visto& v : visti) {
        double basso = std::min(quota(v.ms), quota(v.ms - tempi::kFotogrammaMs));
        double alto = std::max(quota(v.ms), quota(v.ms - tempi::kFotogrammaMs));
        if (v.ms > c.ms && v.ms - tempi::kFotogrammaMs < c.ms) alto = 1;
        const double q = c.dx != 0 ? v.dx / c.dx : v.dy / c.dy;
        EXPECT_GE(q, basso - 1e-9) << v.ms << " ms";
        EXPECT_LE(q, alto + 1e-9) << v.ms << " ms";
        EXPECT_EQ(c.dx != 0 ? v.dy : v.dx, 0) << v.ms << " ms";
        inCima = inCima || (v.ms == c.ms && std::abs(q - 1) < 1e-9);
    }
    EXPECT_TRUE(inCima) << "never seen at its farthest";
}

// The busso's pause lasts 0.25 of the game's pause: 762.5, 381.25 and 254.17 ms. The card knocks
// 0.3 units in 16 ms and drifts on at that pace until the second knock.
constexpr double bussata(double pausaMs) {
    return 0.3 * (16 + pausaMs) / 16;
}

INSTANTIATE_TEST_SUITE_P(
    Chiamate, AnimazioneNelTempo,
    ::testing::Values(CasoTempo{"VoloInBassoLenta", Chiamata::Volo, 1, 1, 0, -42, 224},
                      CasoTempo{"VoloInBassoVeloce", Chiamata::Volo, 1, 3, 0, -42, 224},
                      CasoTempo{"VoloInAlto", Chiamata::Volo, 3, 2, 0, 42, 224},
                      CasoTempo{"VoloADestra", Chiamata::Volo, 2, 2, -32, 0, 128},
                      CasoTempo{"VoloASinistra", Chiamata::Volo, 4, 2, 32, 0, 128},
                      // Shown from seat 3: seat 1 at the top, seat 2 on the left.
                      CasoTempo{"VoloInAltoVistoDal3", Chiamata::Volo, 1, 2, 0, 42, 224, 3},
                      CasoTempo{"VoloASinistraVistoDal3", Chiamata::Volo, 2, 2, 32, 0, 128, 3},
                      CasoTempo{"StriscioLenta", Chiamata::Striscio, 2, 1, 10.2, 0, 544},
                      CasoTempo{"StriscioVeloce", Chiamata::Striscio, 4, 3, 10.2, 0, 544},
                      CasoTempo{"BussoLenta", Chiamata::Busso, 1, 1, bussata(762.5), 0, 778.5},
                      CasoTempo{"BussoMedia", Chiamata::Busso, 3, 2, bussata(381.25), 0, 397.25},
                      CasoTempo{"BussoVeloce", Chiamata::Busso, 2, 3, bussata(762.5 / 3), 0,
                                16 + 762.5 / 3}),
    [](const auto& info) { return info.param.nome; });

// Hurried, a call goes at once where it ends, with every sound it has, and its closing pause
// goes too: one hurry ends the whole call.
TEST(Animazione, AffrettataFinisceSubitoConISuoiSuoni) {
    PartitaHeadless partita;
    partita.g.Form_Load();
    Stato& s = partita.g.s;
    s.Turno = s.Primo_Di_Mano = 1;
    s.Carta_Scelta = 5;
    s.Chiamate_Tutti = 1;
    s.Carte_Giocate = 1;
    partita.f.muovi(carta(5), 300, 200);
    const double inizio = partita.p.adessoMs();
    double affrettataA = -1;
    partita.p.persona([&] {
        if (affrettataA < 0 && partita.p.adessoMs() - inizio >= 100) {
            affrettataA = partita.p.adessoMs();
            EXPECT_GT(partita.f.c(carta(5)).left, 300);  // on its way out
            partita.g.eventi.affretta();
        }
        return false;
    });
    {
        const Eventi::Sequenza insieme(partita.g.eventi);
        partita.g.tavola.busso();
    }
    ASSERT_GE(affrettataA, 0);
    EXPECT_EQ(partita.f.c(carta(5)).left, 300);
    EXPECT_EQ(effetti(partita, 2), 2);
    // Nothing waited for after the hurry but the display frame in progress.
    EXPECT_LE(partita.p.adessoMs() - affrettataA, 16);
}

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
