// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/scenario.h"

namespace tressette::prova {
namespace {

// Drives a headless game through its music menu and checks three things after each step: which
// entries are ticked, which pieces the recording player was asked to play, and what music value
// was saved. The fixture supplies three pieces, and its helpers read those results back or report
// the end of a piece. Tests call Form_Load first, and after each menu choice they run the pending
// events before checking anything. The last test applies the same approach to the sound effects.
class Musica : public ::testing::Test {
  protected:
    explicit Musica(int musica = 0) : partita(conBrani(musica)) {}
    // Static because the constructor calls it to build the argument for partita, before any member
    // exists.
    static ImpostazioniPartita conBrani(int musica) {
        ImpostazioniPartita imp = impostazioni({.musica = musica});
        imp.brani = {"Uno", "Due", "Tre"};
        return imp;
    }
    // The pieces checked in the menu, by index.
    std::vector<int> spuntati() const {
        // Menu entries for pieces count from 1, and the bound matches the three names in conBrani.
        // The result is in ascending order.
        std::vector<int> v;
        for (int k = 1; k <= 3; ++k)
            if (partita.f.menu().checked(Voce::canzoni, k)) v.push_back(k);
        return v;
    }
    // Gives the pieces in playing order, repeats included, reduced to the bare names used in
    // conBrani.
    std::vector<std::string> suonati() {
        std::vector<std::string> v;
        for (const auto& b : partita.p.musicaRegistrata().suonati) v.push_back(b.stem().string());
        return v;
    }
    // The piece now playing ends: the player reports it through the pump.
    void fineBrano(int codice = 1) {
        Evento e;
        e.tipo = Evento::Tipo::FineMusica;
        e.indice = codice;
        partita.p.accoda(e);
        partita.g.eventi.runPendingEvents();
    }
    int rigaMusicaSalvata() {
        const Stato letto = partita.impostazioniSalvate();
        return letto.Musica;
    }
    PartitaHeadless partita;
};

// The pieces are supplied as Uno, Due, Tre, but the menu lists them as Due, Tre, Uno; the indices
// in the other tests follow that sorted order. With a starting value of 0, loading plays nothing.
TEST_F(Musica, MenuDallaCartella) {
    partita.g.Form_Load();
    const MenuDelGioco& m = partita.f.menu();
    EXPECT_EQ(m.voce(Voce::canzoni, 1).caption, "Due");  // in name order
    EXPECT_EQ(m.voce(Voce::canzoni, 2).caption, "Tre");
    EXPECT_EQ(m.voce(Voce::canzoni, 3).caption, "Uno");
    EXPECT_TRUE(m.checked(Voce::nomusic));
    EXPECT_FALSE(m.checked(Voce::all));
    EXPECT_TRUE(partita.p.musicaRegistrata().suonati.empty());
}

// From Due, the first end moves on to Tre, the next to Uno, and the third wraps round to Due, so
// four plays are recorded. The single tick follows the piece being played while the entry for all
// stays ticked.
TEST_F(Musica, SequenzialeInGiroConLaSpunta) {
    partita.g.Form_Load();
    partita.p.scegli(Voce::all);
    partita.g.eventi.runPendingEvents();
    EXPECT_TRUE(partita.f.menu().checked(Voce::all));
    EXPECT_FALSE(partita.f.menu().checked(Voce::nomusic));
    EXPECT_EQ(spuntati(), std::vector<int>{1});
    EXPECT_EQ(rigaMusicaSalvata(), 101);
    fineBrano();
    EXPECT_EQ(spuntati(), std::vector<int>{2});
    fineBrano();
    fineBrano();
    EXPECT_EQ(spuntati(), std::vector<int>{1});
    EXPECT_EQ(suonati(), (std::vector<std::string>{"Due", "Tre", "Uno", "Due"}));
    // A report other than "finished" (a piece closed or stopped) starts nothing.
    fineBrano(4);
    EXPECT_EQ(suonati().size(), 4u);
    // Choosing a piece ends the sequence: after it nothing follows.
    partita.p.scegli(Voce::canzoni, 3);
    partita.g.eventi.runPendingEvents();
    EXPECT_EQ(spuntati(), std::vector<int>{3});
    EXPECT_FALSE(partita.f.menu().checked(Voce::all));
    // Choosing a single piece replaces the saved 101 with 0, so the choice of piece isn't what
    // gets stored.
    EXPECT_EQ(rigaMusicaSalvata(), 0);
    fineBrano();
    // The fifth play is the chosen piece itself; its end adds none.
    EXPECT_EQ(suonati().size(), 5u);
    EXPECT_FALSE(partita.p.musicaRegistrata().notifica);
    // "Nessuna" stops the music.
    partita.p.scegli(Voce::nomusic);
    partita.g.eventi.runPendingEvents();
    EXPECT_TRUE(partita.f.menu().checked(Voce::nomusic));
    EXPECT_TRUE(spuntati().empty());
    EXPECT_TRUE(partita.p.musicaRegistrata().aperto.empty());
}

class MusicaSequenzialeSalvata : public Musica {
  protected:
    // 101 is the value the sequential mode saves, so this fixture starts where an earlier run in
    // that mode would have left off.
    MusicaSequenzialeSalvata() : Musica(101) {}
};

TEST_F(MusicaSequenzialeSalvata, RipartitaAllAvvio) {
    partita.g.Form_Load();
    EXPECT_TRUE(partita.f.menu().checked(Voce::all));
    EXPECT_EQ(spuntati(), std::vector<int>{1});
    // The sequence starts again from the first piece in menu order.
    EXPECT_EQ(suonati(), std::vector<std::string>{"Due"});
    EXPECT_TRUE(partita.p.musicaRegistrata().notifica);
}

// The mode is remembered by every later save, whichever piece of the sequence is playing: an
// option changed, or the next deal's shuffle.
TEST_F(Musica, IlModoSequenzialeResisteAOgniSalvataggio) {
    partita.g.Form_Load();
    partita.p.scegli(Voce::all);
    partita.g.eventi.runPendingEvents();
    fineBrano();  // the second piece plays now
    partita.p.scegli(Voce::velocita_gioco, 3);
    partita.g.eventi.runPendingEvents();
    // Still 101 with the second piece playing: the saved value records the mode and not the
    // position in the sequence.
    EXPECT_EQ(rigaMusicaSalvata(), 101);
    partita.g.configurazione.Set_Write();  // as after a shuffle
    EXPECT_EQ(rigaMusicaSalvata(), 101);

    // A restart from that file plays the sequence again.
    ImpostazioniPartita imp = conBrani(0);
    // The settings ask for 0, so the sequence can start only if the 101 in the saved file takes
    // precedence.
    imp.configurazione = partita.file("config.qdt");
    PartitaHeadless dopo(imp);
    dopo.g.Form_Load();
    EXPECT_TRUE(dopo.f.menu().checked(Voce::all));
    EXPECT_EQ(dopo.p.musicaRegistrata().suonati.size(), 1u);
}

// With no pieces, a saved 101 still ends with the no-music entry ticked, and choosing the sequence
// plays nothing.
TEST(MusicaAssente, SoloNessunaEModoSequenziale) {
    PartitaHeadless partita(impostazioni({.musica = 101}));  // no music files
    partita.g.Form_Load();
    const MenuDelGioco& m = partita.f.menu();
    EXPECT_FALSE(m.esiste(Voce::canzoni, 1));
    EXPECT_TRUE(m.esiste(Voce::nomusic));
    EXPECT_TRUE(m.esiste(Voce::all));
    EXPECT_TRUE(m.checked(Voce::nomusic));
    partita.p.scegli(Voce::all);
    partita.g.eventi.runPendingEvents();
    EXPECT_TRUE(partita.p.musicaRegistrata().suonati.empty());
}

TEST_F(Musica, AprireIlMenuNascondeLeInformazioni) {
    partita.g.Form_Load();
    partita.f.visibile({Ctl::Text4}, true);
    // Text2 serves as the control: it must stay visible, showing that opening the menu doesn't
    // hide everything.
    partita.f.visibile({Ctl::Text2}, true);
    partita.p.apriMenu(Voce::menu_music);
    partita.g.eventi.runPendingEvents();
    EXPECT_FALSE(partita.f.c(Ctl::Text4).visibile);
    EXPECT_TRUE(partita.f.c(Ctl::Text2).visibile);
}

TEST(Effetti, TrattiDelFileSecondoIlNumero) {
    PartitaHeadless partita;
    partita.g.Form_Load();
    for (int n = 0; n <= 4; ++n) partita.g.suoni.suona(n);
    // A reference to the player's live record, so the size check at the end would also see effects
    // played after the switch-off.
    const auto& suonati = partita.p.effettiRegistrati().suonati;
    // Start and end of each effect in milliseconds. Each stretch begins where the previous one
    // ends, so effect 2 covers 2320 to 2500, which is 180 ms.
    const std::vector<std::pair<int, int>> attesi = {
        {0, 160}, {160, 2320}, {2320, 2500}, {2500, 3180}, {3180, 4000}};
    EXPECT_EQ(suonati, attesi);
    EXPECT_EQ(partita.p.effettiRegistrati().aperto.filename(), "complessivo.wav");
    EXPECT_EQ(partita.p.effettiRegistrati().aperto.parent_path().filename(), "sounds");
    // Switched off, no effect plays.
    partita.p.scegli(Voce::menu_card_rustle, 0);
    partita.g.eventi.runPendingEvents();
    for (int n = 0; n <= 4; ++n) partita.g.suoni.suona(n);
    EXPECT_EQ(suonati.size(), 5u);
}

}  // namespace
}  // namespace tressette::prova
