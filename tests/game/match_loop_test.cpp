// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "match/match_format.h"
#include "rules/file_signature.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

// One deal as the match loop saw it.
struct Smazzata {
    int partita, numero, cartaro, primo;
    std::array<int16_t, 41> mazzo;
    int puntiA = 0, puntiB = 0, totaleA = 0, totaleB = 0;
};

// Plays with the automatic person; between deals, the test's choice decides what comes next.
struct Partite {
    // Called between deals with the deals seen so far; it may choose a menu item and return true.
    using Scelta = std::function<bool(std::vector<Smazzata>&)>;
    // Matches to 31, so that the first deals of a match do not end it.
    explicit Partite(Scelta scelta)
        : partita(impostazioni({.punteggio = 1})), persona(partita.g, partita.p) {
        spia.distribuita = [&](const Stato& s) {
            deals.push_back({numeroPartita, s.Smazzata, s.Cartaro, s.Turno, s.Mazzo});
        };
        spia.saldata = [&](const Stato& s) {
            Smazzata& d = deals.back();
            d.puntiA = s.Punti_Smazzate[1][s.Smazzata] / 3,
            d.puntiB = s.Punti_Smazzate[2][s.Smazzata] / 3;
            d.totaleA = s.Totali[1], d.totaleB = s.Totali[2];
        };
        spia.finita = [&](const Stato&) { ++numeroPartita; };
        partita.g.osservatore = &spia;
        partita.p.persona([this, scelta] {
            const Stato& s = partita.g.s;
            if (PersonaAutomatica::fraLeSmazzate(s) && s.Continua_Richiesto == 0 &&
                s.Nuova_Richiesta == 0 && !partita.f.menu().checked(Voce::menu_replay) &&
                sceltaFatta < deals.size()) {
                sceltaFatta = deals.size();
                if (scelta(deals)) return true;
            }
            return persona();
        });
    }
    PartitaHeadless partita;
    PersonaAutomatica persona;
    Spia spia;
    std::vector<Smazzata> deals;
    size_t sceltaFatta = 0;
    int numeroPartita = 1;
};

TEST(Main, ContinuaPassaIlMazzoAlPostoSeguente) {
    Partite p([&](std::vector<Smazzata>& d) {
        if (d.size() == 3)
            p.partita.p.chiudiFinestra();
        else
            p.partita.p.scegli(Voce::continue_);
        return true;
    });
    EXPECT_EQ(p.partita.esegui(), 0);
    ASSERT_EQ(p.deals.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        ASSERT_EQ(p.deals[i].partita, 1);
        EXPECT_EQ(p.deals[i].cartaro, p.deals[i - 1].cartaro % 4 + 1);
        EXPECT_EQ(p.deals[i].primo, p.deals[i].cartaro % 4 + 1);
        EXPECT_EQ(p.deals[i].numero, p.deals[i - 1].numero + 1);
        EXPECT_NE(p.deals[i].mazzo, p.deals[i - 1].mazzo);
        EXPECT_EQ(p.deals[i].totaleA, p.deals[i - 1].totaleA + p.deals[i].puntiA);
    }
}

TEST(Main, RipetiUltimaManoStessoMazzoPuntiSostituiti) {
    std::array<int16_t, 41> salvato{};
    Partite* pp = nullptr;
    Partite p([&](std::vector<Smazzata>& d) {
        PartitaHeadless& g = pp->partita;
        switch (d.size()) {
            case 1:
                g.p.scegli(Voce::continue_);
                return true;
            case 2: {
                const Stato letto = g.impostazioniSalvate();
                salvato = letto.Mazzo;
                g.p.scegli(Voce::menu_replay);
                return true;
            }
            default:
                g.p.chiudiFinestra();
                return true;
        }
    });
    pp = &p;
    EXPECT_EQ(p.partita.esegui(), 0);
    ASSERT_EQ(p.deals.size(), 3u);
    const Smazzata &prima = p.deals[0], &seconda = p.deals[1], &ripetuta = p.deals[2];
    EXPECT_EQ(ripetuta.mazzo, seconda.mazzo);
    EXPECT_EQ(ripetuta.cartaro, seconda.cartaro);
    EXPECT_EQ(ripetuta.primo, seconda.primo);
    EXPECT_EQ(ripetuta.numero, 2);
    // The replay's points replace those of the deal it repeats.
    EXPECT_EQ(ripetuta.totaleA, prima.totaleA + ripetuta.puntiA);
    EXPECT_EQ(ripetuta.totaleB, prima.totaleB + ripetuta.puntiB);
    // The same cards in the same seats, played by the same rules: the same deal again.
    EXPECT_EQ(ripetuta.puntiA, seconda.puntiA);
    ASSERT_GE(p.partita.p.messaggi.size(), 1u);
    EXPECT_EQ(p.partita.p.messaggi.back().first,
              "Nel punteggio finale saranno riportati i risultati della mano ripetuta\r"
              "Questi sostituiranno quelli della mano precedente");
    // A replay is not shuffled, so the stored deck stays the repeated deal's.
    const Stato letto = p.partita.impostazioniSalvate();
    EXPECT_EQ(letto.Mazzo, salvato);
    EXPECT_EQ(letto.Mazzo, seconda.mazzo);
}

TEST(Main, RipetereDopoLaPrimaSmazzataNonFaNulla) {
    Partite* pp = nullptr;
    Partite p([&](std::vector<Smazzata>& d) {
        PartitaHeadless& g = pp->partita;
        if (d.size() == 1 && !g.f.menu().checked(Voce::menu_replay) && g.p.messaggi.empty()) {
            g.p.scegli(Voce::menu_replay);
            g.p.scegli(Voce::continue_);
            return true;
        }
        g.p.chiudiFinestra();
        return true;
    });
    pp = &p;
    EXPECT_EQ(p.partita.esegui(), 0);
    ASSERT_EQ(p.deals.size(), 2u);
    EXPECT_EQ(p.deals[1].numero, 2);  // "Continua" went on; the replay did nothing
    EXPECT_TRUE(p.partita.p.messaggi.empty());
}

// The match file of a match closed after its first deal, played at the Normale level, with
// its level line changed to `livello` (and signed again).
std::string partitaAlLivello(int livello) {
    Partite* pp = nullptr;
    Partite p([&](std::vector<Smazzata>&) {
        pp->partita.p.chiudiFinestra();
        return true;
    });
    pp = &p;
    EXPECT_EQ(p.partita.esegui(), 0);
    const std::string testo = p.partita.file(kNomeFilePartita);
    const std::optional<std::string_view> corpo = corpoFirmato(testo);
    if (!corpo) return {};
    std::string nuovo(*corpo);
    const size_t riga = nuovo.find("\nopzioni ");
    const size_t fine = nuovo.find('\n', riga + 1);
    if (riga == std::string::npos || fine == std::string::npos) return {};
    nuovo[fine - 1] = static_cast<char>('0' + livello);
    return conRigaFinale(nuovo);
}

// A match resumed at start-up marks its own level in the menu, whatever level the settings
// hold: one mark, on the match's level.
TEST(Main, LaPartitaRipresaSegnaIlSuoLivello) {
    struct Caso {
        int impostazioni, partita;
    };
    for (const Caso c : {Caso{0, 2}, Caso{2, 1}, Caso{1, 0}}) {
        const std::string file = partitaAlLivello(c.partita);
        ASSERT_FALSE(file.empty());
        PartitaHeadless partita(impostazioni({.punteggio = 1, .livello = c.impostazioni}));
        PersonaAutomatica persona(partita.g, partita.p);
        partita.p.persona([&] {
            if (!PersonaAutomatica::fraLeSmazzate(partita.g.s)) return persona();
            partita.p.chiudiFinestra();
            return true;
        });
        partita.p.archivioInMemoria().metti(partita.cartella / kNomeFilePartita, file);
        EXPECT_EQ(partita.esegui(), 0);
        EXPECT_EQ(partita.g.s.Livello, c.partita);
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(partita.f.menu().checked(Voce::livello, i), i == c.partita)
                << "impostazioni " << c.impostazioni << ", partita " << c.partita << ", voce " << i;
    }
}

TEST(Main, NuovaPartitaFraDueSmazzate) {
    Partite* pp = nullptr;
    int primaDelNuovoSorteggio = -1;
    Partite p([&](std::vector<Smazzata>& d) {
        PartitaHeadless& g = pp->partita;
        if (d.size() == 1) {
            g.p.scegli(Voce::menu_NewGame);
            return true;
        }
        g.p.chiudiFinestra();
        return true;
    });
    pp = &p;
    p.spia.distribuita = [&, orig = p.spia.distribuita](const Stato& s) {
        if (primaDelNuovoSorteggio < 0 && p.deals.size() == 1)
            primaDelNuovoSorteggio = s.Totali[1] + s.Totali[2];
        orig(s);
    };
    EXPECT_EQ(p.partita.esegui(), 0);
    ASSERT_EQ(p.deals.size(), 2u);
    EXPECT_EQ(p.deals[1].numero, 1);
    EXPECT_EQ(primaDelNuovoSorteggio, 0);
    EXPECT_EQ(p.deals[1].totaleA, p.deals[1].puntiA);
}

TEST(Main, RichiesteDuranteLaSmazzataNonContano) {
    PartitaHeadless partita;
    PersonaAutomatica persona(partita.g, partita.p);
    bool chiesto = false;
    int smazzateViste = 0;
    Spia spia;
    spia.saldata = [&](const Stato&) { ++smazzateViste; };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        // "Continua" chosen during the first trick of the second deal... of the first deal:
        // the flag is cleared by the score sheet and the loop still waits for a choice.
        if (!chiesto && s.Carte_Giocate == 2) {
            chiesto = true;
            partita.p.scegli(Voce::continue_);
            return true;
        }
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            EXPECT_EQ(s.Continua_Richiesto, 0);
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_TRUE(chiesto);
    EXPECT_EQ(smazzateViste, 1);
}

TEST(Main, ContinuaSoloMentreIlFoglioAspetta) {
    // From the second deal on, "Continua" chosen during a deal once brought the deck back onto
    // the table, where it stayed over the cards and over "GAME OVER".
    PartitaHeadless partita;
    PersonaAutomatica persona(partita.g, partita.p);
    const MenuDelGioco& m = partita.f.menu();
    bool finita = false;
    int provate = 0, ultimaSmazzata = 0;
    Spia spia;
    spia.finita = [&](const Stato&) { finita = true; };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            EXPECT_FALSE(partita.f.c(Ctl::dorsov).visibile) << "smazzata " << int(s.Smazzata);
            EXPECT_EQ(m.enabled(Voce::continue_), !finita);
            if (finita) {
                partita.p.chiudiFinestra();
                return true;
            }
        }
        if (PersonaAutomatica::tocca(s)) {
            EXPECT_FALSE(m.enabled(Voce::continue_)) << "smazzata " << int(s.Smazzata);
            if (s.Smazzata != ultimaSmazzata) {
                // Once a deal the person tries it anyway: the choice is dropped.
                ultimaSmazzata = s.Smazzata;
                ++provate;
                partita.p.scegli(Voce::continue_);
                partita.g.eventi.runPendingEvents();
                EXPECT_FALSE(partita.f.c(Ctl::dorsov).visibile);
            }
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_TRUE(finita);
    EXPECT_GE(provate, 2);
}

TEST(Main, RipetiSenzaMazzoSalvatoERifiutata) {
    PartitaHeadless partita;  // the standard settings hold no deck
    bool chiesto = false;
    partita.p.persona([&] {
        if (!chiesto && partita.g.s.Messaggio == "Scelta Cartaro") {
            chiesto = true;
            partita.p.scegli(Voce::menu_replay);
            return true;
        }
        if (!chiesto) return false;
        partita.p.chiudiFinestra();
        return true;
    });
    EXPECT_EQ(partita.esegui(), 0);
    ASSERT_EQ(partita.p.messaggi.size(), 1u);
    EXPECT_EQ(partita.p.messaggi[0].first, "Nessuna mano è stata ancora giocata");
    EXPECT_FALSE(partita.f.menu().checked(Voce::menu_replay));
}

TEST(Main, UnaPartitaInteraFinoAGameOver) {
    PartitaHeadless partita;
    PersonaAutomatica persona(partita.g, partita.p);
    Spia spia;
    int a = -1, b = -1;
    spia.finita = [&](const Stato& s) { a = s.Totali[1], b = s.Totali[2]; };
    partita.g.osservatore = &spia;
    partita.p.persona([&] {
        if (a >= 0 && PersonaAutomatica::fraLeSmazzate(partita.g.s)) {
            // After GAME OVER only "Nuova partita" may be chosen.
            const MenuDelGioco& m = partita.f.menu();
            EXPECT_FALSE(m.enabled(Voce::continue_));
            EXPECT_FALSE(m.enabled(Voce::menu_replay));
            EXPECT_TRUE(m.enabled(Voce::menu_NewGame));
            EXPECT_EQ(testi(partita.f, "GAME OVER").size(), 1u);
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_NE(a, b);
    EXPECT_GE(std::max(a, b), 21);
}

}  // namespace
}  // namespace tressette::prova
