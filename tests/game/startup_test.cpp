// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "support/scenario.h"

namespace tressette::prova {
namespace {

// These tests check what the game sets up between loading its form and its first wait for the
// person. Some call Form_Load directly and then read menu marks, controls and timers. The others
// hand the platform a persona callback and call esegui, which returns once the callback closes the
// window or the start is refused. Time is read from the headless platform's own clock, so
// durations can be compared exactly.
TEST(Avvio, SegniDeiMenuDalleImpostazioni) {
    Opzioni o;
    o.velocita = 3;
    o.chiamate = 2;
    o.punteggio = 1;
    o.fruscio = 0;
    PartitaHeadless partita(impostazioni(o));
    partita.g.Form_Load();
    const MenuDelGioco& m = partita.f.menu();
    EXPECT_TRUE(m.checked(Voce::velocita_gioco, 3));
    EXPECT_FALSE(m.checked(Voce::velocita_gioco, 2));
    EXPECT_TRUE(m.checked(Voce::menu_call_yes, 2));
    EXPECT_TRUE(m.checked(Voce::menu_punti, 1));
    EXPECT_TRUE(m.checked(Voce::menu_card_rustle, 0));
    EXPECT_TRUE(m.checked(Voce::nomusic));
    EXPECT_TRUE(m.checked(Voce::livello, 0));
    EXPECT_FALSE(m.checked(Voce::livello, 1));
    EXPECT_FALSE(m.checked(Voce::livello, 2));
    EXPECT_EQ(partita.g.s.Ritardo_Base, 30);
    EXPECT_EQ(m.voce(Voce::menu_game).caption, "&Partita       ");
    EXPECT_EQ(m.voce(Voce::menu_quit).caption, "&Esci           ");
    EXPECT_FALSE(partita.f.c(Ctl::Text2).visibile);
    EXPECT_FALSE(partita.f.c(Ctl::dorsov).visibile);
    EXPECT_TRUE(partita.f.c(Ctl::testo).visibile);
    EXPECT_TRUE(partita.p.timerAttivo(IdTimer::Timer3));
    EXPECT_EQ(partita.f.c(Ctl::txtOrologio).testo, "10:00:00");
    EXPECT_TRUE(partita.f.esiste({Ctl::TxtPlayer, 4}));
}

TEST(Avvio, SchermoTroppoPiccolo) {
    ImpostazioniPartita imp;
    imp.schermo = {800, 600};
    PartitaHeadless partita(imp);
    EXPECT_EQ(partita.esegui(), 1);
    ASSERT_EQ(partita.p.messaggi.size(), 1u);
    EXPECT_EQ(partita.p.messaggi[0].first,
              "La risoluzione di schermo è troppo bassa per questo programma. Elevare la "
              "risoluzione di schermo");
    // The refusal has to come before the window is shown, and it ends the run with code 1, where a
    // closed window gives 0.
    EXPECT_FALSE(partita.p.finestraMostrata);
}

TEST(Avvio, LaPrimaAttivazioneDisponeIlTavolo) {
    PartitaHeadless partita;
    // Stop as soon as the match loop waits for the first time (the title's pause).
    partita.p.persona([&] {
        partita.p.chiudiFinestra();
        return true;
    });
    EXPECT_EQ(partita.esegui(), 0);
    const Vista& v = partita.g.v;
    EXPECT_EQ(v.Centro_X, 400);
    EXPECT_EQ(v.Centro_Y, 300);
    EXPECT_EQ(v.Larg_Carta, 64);
    EXPECT_EQ(v.Alt_Carta, 102);
    const Controllo& orologio = partita.f.c(Ctl::txtOrologio);
    // The table is 800 wide, twice Centro_X, so the clock's right edge stays 10 short of the
    // border.
    EXPECT_NEAR(orologio.left + orologio.width, 790, 1e-3);
    const Controllo& titolo = partita.f.c(Ctl::testo);
    EXPECT_NEAR(titolo.left + titolo.width / 2, 400, 1e-3);
    EXPECT_NEAR(titolo.top + titolo.height / 2, 300, 1e-3);
    // Two card widths: 2 * 64 = 128.
    EXPECT_EQ(partita.f.c({Ctl::TxtAccuso, 2}).width, 128);
    EXPECT_FALSE(partita.f.menu().enabled(Voce::personalize_players));
    EXPECT_FALSE(partita.f.menu().enabled(Voce::continue_));
}

struct CasoRitardo {
    int velocita;
    double tempo;
    double ms;
};

void PrintTo(const CasoRitardo& c, std::ostream* os) {
    *os << "velocità " << c.velocita << ", ritardo " << c.tempo;
}

class Ritardo : public ::testing::TestWithParam<CasoRitardo> {};

TEST_P(Ritardo, DuraSecondoLaVelocita) {
    PartitaHeadless partita(impostazioni({.velocita = GetParam().velocita}));
    // Loading the form applies the chosen speed, so it must come before the delay being measured.
    partita.g.Form_Load();
    const double inizio = partita.p.adessoMs();
    partita.g.eventi.ritardo(GetParam().tempo);
    EXPECT_EQ(partita.p.adessoMs() - inizio, GetParam().ms);
    // A delay must not leave its timer running once it has returned.
    EXPECT_FALSE(partita.p.timerAttivo(IdTimer::Timer1));
}

INSTANTIATE_TEST_SUITE_P(Velocita, Ritardo,
                         ::testing::Values(CasoRitardo{1, 1, 3050}, CasoRitardo{2, 1, 1525},
                                           CasoRitardo{3, 1, 1016}, CasoRitardo{3, 0.2, 203},
                                           CasoRitardo{1, 0.25, 762}, CasoRitardo{3, 2, 2033}));

TEST(Orologio, CambiaOgniSecondoAncheAspettandoLaPersona) {
    PartitaHeadless partita;
    std::vector<std::string> letture;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (PersonaAutomatica::tocca(s)) {
            letture.push_back(partita.f.c(Ctl::txtOrologio).testo);
            // Four readings need three advances; the fourth closes the window and so ends the run.
            if (letture.size() == 4) {
                partita.p.chiudiFinestra();
            } else {
                // The person plays nothing here: only time passes, so a changed reading can come
                // only from the clock.
                partita.p.avanza(1000);
            }
            return true;
        }
        // A new automatic person is built at each call, so its members carry nothing over from one
        // call to the next.
        return PersonaAutomatica(partita.g, partita.p)();
    });
    EXPECT_EQ(partita.esegui(), 0);
    ASSERT_EQ(letture.size(), 4u);
    for (size_t i = 1; i < letture.size(); ++i) EXPECT_NE(letture[i], letture[i - 1]);
}

}  // namespace
}  // namespace tressette::prova
