// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Drives the option menus, the name editor and a failing save through a headless game, and
// compares the running state, the window and the saved file. Simple tests load the game, send a
// choice and run the pending events before checking. Tests that need a real match install a
// callback that acts for the person, returns true when it has done something, and hands ordinary
// moves to PersonaAutomatica. Such a run ends either by closing the window, which makes esegui
// return 0, or by throwing FineProgramma from a Spia hook, whose code esegui returns.
struct CasoOpzione {
    const char* nome;
    Voce voce;
    int da, a;  // the group's items
    int scelta;
};

TRESSETTE_CASI_PER_NOME

class Opzione : public ::testing::TestWithParam<CasoOpzione> {};

// Gives the settings as the saved file holds them, not as the running game has them, so the two
// can be compared.
Stato letto(PartitaHeadless& p) {
    return p.impostazioniSalvate();
}

TEST_P(Opzione, SpuntaStatoEFileInsieme) {
    // The names bind by position, so they must follow the order of the fields in CasoOpzione.
    const auto [nome, voce, da, a, scelta] = GetParam();
    Opzioni o;
    // A recognisable deck, so that a shuffle caused by saving would show up in the file.
    o.mazzo = mazzoCheIniziaCon({7, 20, 32, 21});
    PartitaHeadless partita(impostazioni(o));
    partita.g.Form_Load();
    partita.p.scegli(voce, scelta);
    partita.g.eventi.runPendingEvents();
    // The whole group is walked, because the old item must lose its check mark when the new one
    // gets it.
    for (int i = da; i <= a; ++i) EXPECT_EQ(partita.f.menu().checked(voce, i), i == scelta) << i;
    const Stato s = letto(partita);
    const Stato& g = partita.g.s;
    switch (voce) {
        case Voce::velocita_gioco:
            EXPECT_EQ(g.Velocita, scelta);
            // The base delay follows the speed at once: item 3 gives 30.
            EXPECT_EQ(g.Ritardo_Base, scelta * 10);
            EXPECT_EQ(s.Velocita, scelta);
            break;
        case Voce::menu_call_yes:
            EXPECT_EQ(g.Chiamate_Tutti, scelta);
            EXPECT_EQ(s.Chiamate_Tutti, scelta);
            break;
        case Voce::menu_punti:
            EXPECT_EQ(g.Punteggio_Scelto, scelta);
            EXPECT_EQ(s.Punteggio_Scelto, scelta);
            break;
        case Voce::livello:
            EXPECT_EQ(g.Livello, scelta);
            EXPECT_EQ(s.Livello, scelta);
            break;
        // Only the card rustle cases end up here. A new option group needs a case of its own, or
        // it would be compared with Fruscio.
        default:
            EXPECT_EQ(g.Fruscio, scelta);
            EXPECT_EQ(s.Fruscio, scelta);
            break;
    }
    // The file keeps the stored deck: saving an option does not shuffle.
    EXPECT_EQ(s.Mazzo, o.mazzo);
    // A restart reads the choice back and checks it.
    PartitaHeadless riavvio(ImpostazioniPartita{.configurazione = testoConfigurazione(s)});
    riavvio.g.Form_Load();
    for (int i = da; i <= a; ++i) EXPECT_EQ(riavvio.f.menu().checked(voce, i), i == scelta) << i;
}

// Speed and calls number their items from 1, the other groups from 0. In each group the stored
// value is the item's own number, which is why scelta serves for both checks.
INSTANTIATE_TEST_SUITE_P(
    Gruppi, Opzione,
    ::testing::Values(CasoOpzione{"VelocitaBassa", Voce::velocita_gioco, 1, 3, 1},
                      CasoOpzione{"VelocitaAlta", Voce::velocita_gioco, 1, 3, 3},
                      CasoOpzione{"VelocitaGiaScelta", Voce::velocita_gioco, 1, 3, 2},
                      CasoOpzione{"ChiamateSoloDiChiApre", Voce::menu_call_yes, 1, 2, 2},
                      CasoOpzione{"PunteggioA31", Voce::menu_punti, 0, 1, 1},
                      CasoOpzione{"FruscioNo", Voce::menu_card_rustle, 0, 1, 0},
                      CasoOpzione{"LivelloEsperto", Voce::livello, 0, 2, 1},
                      CasoOpzione{"LivelloCampione", Voce::livello, 0, 2, 2}),
    [](const auto& info) { return info.param.nome; });

TEST(Opzioni, LaVelocitaCambiaLaPausaSubito) {
    PartitaHeadless partita;
    partita.g.Form_Load();
    partita.p.scegli(Voce::velocita_gioco, 1);
    partita.g.eventi.runPendingEvents();
    // The clock is read after the choice has been handled, so that only the pause itself is
    // measured.
    const double inizio = partita.p.adessoMs();
    partita.g.eventi.ritardo(1);
    EXPECT_EQ(partita.p.adessoMs() - inizio, 3050);
}

TEST(Opzioni, PunteggioENomiBloccatiDuranteLaPartita) {
    PartitaHeadless partita(impostazioni({.punteggio = 0}));
    PersonaAutomatica persona(partita.g, partita.p);
    // Splits the test over two turns of the callback: the first tries the locked choices without
    // playing a card, the next finds the person still to move and checks that nothing changed.
    bool provato = false;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (!provato && PersonaAutomatica::tocca(s)) {
            provato = true;
            // Disabled during a match: the choice is not taken.
            partita.p.scegli(Voce::menu_punti, 1);
            partita.p.scegli(Voce::menu_call_yes, 2);
            partita.p.scegli(Voce::personalize_players);
            return true;
        }
        if (provato && PersonaAutomatica::tocca(s)) {
            EXPECT_EQ(s.Punteggio_Scelto, 0);
            EXPECT_EQ(s.Chiamate_Tutti, 1);
            EXPECT_EQ(s.Regole, regoleClassiche(21, kChiamateDiTutti));
            // This message would mean that the name editor had opened in the middle of the match.
            EXPECT_NE(s.Messaggio, "Personalize Players");
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
}

TEST(Opzioni, LaPartitaFinisceA31) {
    PartitaHeadless partita(impostazioni({.punteggio = 1}));
    PersonaAutomatica persona(partita.g, partita.p);
    Spia spia;
    // The starting -1 makes the final check fail if the match never reaches its end.
    int a = -1, b = -1;
    spia.finita = [&](const Stato& s) {
        // The totals are copied inside the hook because a finished match sets them back to zero.
        // The exception then stops the run before another match begins, and 99 tells this end from
        // a closed window.
        a = s.Totali[1], b = s.Totali[2];
        throw FineProgramma{99};
    };
    spia.saldata = [&](const Stato& s) {
        // No match ends below 31 with this option.
        if (std::max(s.Totali[1], s.Totali[2]) < 31) {
            EXPECT_TRUE(testi(partita.f, "GAME OVER").empty());
        }
    };
    // The game keeps a pointer to this local object, which must stay alive until esegui returns.
    partita.g.osservatore = &spia;
    partita.p.persona(persona);
    EXPECT_EQ(partita.esegui(), 99);
    EXPECT_GE(std::max(a, b), 31);
}

// Chosen while the menus allow it, before the first deal, the target and the calls are the
// match's rules at once: the match set up to 21 ends at 31.
TEST(Opzioni, LeRegoleDellaPartitaSeguonoLaScelta) {
    PartitaHeadless partita(impostazioni({.chiamate = 1, .punteggio = 0}));
    PersonaAutomatica persona(partita.g, partita.p);
    Spia spia;
    int a = -1, b = -1;
    spia.finita = [&](const Stato& s) {
        a = s.Totali[1], b = s.Totali[2];
        throw FineProgramma{99};
    };
    partita.g.osservatore = &spia;
    bool scelto = false;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        // The flag lets the choice be made once, while the draw message is showing; later calls go
        // on to the automatic player.
        if (!scelto && s.Messaggio == kMessaggioSorteggio) {
            EXPECT_EQ(s.Regole, regoleClassiche(21, kChiamateDiTutti));
            scelto = true;
            partita.p.scegli(Voce::menu_punti, 1);
            partita.p.scegli(Voce::menu_call_yes, 2);
            return true;
        }
        if (scelto && PersonaAutomatica::tocca(s)) {
            EXPECT_EQ(s.Regole, regoleClassiche(31, kChiamateDiChiApre));
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 99);
    // Without this, a run that never met the draw message would skip the rule checks unnoticed.
    EXPECT_TRUE(scelto);
    EXPECT_GE(std::max(a, b), 31);
}

// The box drops what the settings file could not give back: leading spaces, a comma, which ends a
// name when the file is read, and a line break, which would split its line. Names stop at 7
// characters, not bytes: Lunghissimo becomes Lunghis, while seven accented letters, 14 bytes in
// UTF-8, are kept whole.
TEST(NomiGiocatori, CaratteriCheIlFileNonTiene) {
    struct Caso {
        const char* scritto;
        const char* tenuto;
    };
    const Caso casi[] = {
        {"Anna", "Anna"}, {"  Bea", "Bea"},       {"Ci,ro", "Ciro"}, {"Lunghissimo", "Lunghis"},
        {"Zoë", "Zoë"},   {"Àèìòùéç", "Àèìòùéç"}, {"a\nb", "ab"},    {"\"Q\"", "\"Q\""},
        {"", ""}};
    PartitaHeadless partita;
    partita.g.Form_Load();
    for (const Caso& c : casi) {
        partita.p.scriviNome(2, c.scritto);
        partita.g.eventi.runPendingEvents();
        EXPECT_EQ(partita.g.s.Nomi_Giocatori[2], c.tenuto) << c.scritto;
        // The box shows the cleaned name too, so the person sees what was really kept.
        EXPECT_EQ(partita.f.c(Ctl::TxtPlayer, 2).testo, c.tenuto);
        // What the box keeps, the file gives back.
        Stato s = partita.g.s;
        Stato r;
        leggiTestoConfigurazione(testoConfigurazione(s), r);
        EXPECT_EQ(r.Nomi_Giocatori[2], c.tenuto);
    }
}

TEST(NomiGiocatori, EditorSulTavolo) {
    PartitaHeadless partita;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (s.Messaggio == "Scelta Cartaro") {
            partita.p.scegli(Voce::personalize_players);
            return true;
        }
        if (s.Messaggio == "Personalize Players") {
            const FinestraDelGioco& f = partita.f;
            EXPECT_EQ(testi(f, "  Nomi dei giocatori").size(), 1u);
            EXPECT_EQ(testi(f, "Player1 (you)").size(), 1u);
            EXPECT_EQ(testi(f, "Player4").size(), 1u);
            for (int i = 1; i <= 4; ++i) {
                const Controllo& box = f.c(Ctl::TxtPlayer, i);
                EXPECT_TRUE(box.visibile);
                EXPECT_EQ(box.left, 74);
                // The boxes are stacked without gaps from 32 down: the second one starts at height
                // + 32.
                EXPECT_DOUBLE_EQ(box.top, (i - 1) * box.height + 32);
                EXPECT_EQ(box.testo, s.Nomi_Giocatori[i]);
                EXPECT_EQ(box.maxCaratteri, 7);
            }
            const Controllo& ok = f.c(Ctl::CMDNames);
            EXPECT_TRUE(ok.visibile);
            // With the fourth box at 3 * height + 32, the button lands at 4 * height + 37.
            EXPECT_DOUBLE_EQ(ok.top,
                             f.c(Ctl::TxtPlayer, 4).top + f.c(Ctl::TxtPlayer, 4).height + 5);
            // No seat label is left on the table while the editor is open.
            EXPECT_TRUE(testi(f, "Tu").empty());
            partita.p.chiudiFinestra();
            return true;
        }
        // Nobody plays in this test: the callback reacts to the two messages and otherwise reports
        // that it did nothing.
        return false;
    });
    EXPECT_EQ(partita.esegui(), 0);
}

}  // namespace
}  // namespace tressette::prova

namespace tressette::prova {
namespace {

TEST(SalvataggioFallito, SiAvvisaUnaVoltaESiContinuaAGiocare) {
    PartitaHeadless partita;
    PersonaAutomatica persona(partita.g, partita.p);
    Spia spia;
    int smazzate = 0;
    spia.saldata = [&](const Stato&) { ++smazzate; };
    partita.g.osservatore = &spia;
    bool rotto = false;
    partita.p.persona([&] {
        // The fault starts only once the game is up, so loading the settings at the start is not
        // affected.
        if (!rotto && partita.g.s.Messaggio == "Scelta Cartaro") {
            // From now on every save of the settings fails: the disk is full.
            rotto = true;
            partita.p.archivioInMemoria().guasto(Causa::SpazioEsaurito,
                                                 partita.cartella / "config.qdt");
        }
        // Two settled deals are enough to show that play goes on after a save has failed.
        if (smazzate == 2) {
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_EQ(smazzate, 2);                    // the match went on
    ASSERT_EQ(partita.p.messaggi.size(), 1u);  // one report for all the failed saves
    EXPECT_NE(partita.p.messaggi[0].first.find("non sono state salvate"), std::string::npos);
    // The cause is named in the game's language.
    EXPECT_NE(partita.p.messaggi[0].first.find(": spazio esaurito sul disco"), std::string::npos);
    // The file on disk is still a whole settings file.
    EXPECT_NO_THROW(partita.impostazioniSalvate());
}

}  // namespace
}  // namespace tressette::prova
