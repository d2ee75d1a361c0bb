// SPDX-License-Identifier: GPL-3.0-or-later
// The aids on the headless platform: hurrying, the last trick, the keys, the hint and the guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

#include "ai/esperto_fixture.h"
#include "ai/hidden_hands.h"
#include "aids/aiuti.h"
#include "support/scenario.h"
#include "view/model_text.h"

namespace tressette::prova {
namespace {

// The window model without the clock, whose time differs between two runs of a deal.
std::string modelloSenzaOrologio(const FinestraDelGioco& f) {
    std::istringstream in(testoModello(f.finestra()));
    std::string out;
    for (std::string riga; std::getline(in, riga);)
        if (riga.find("txtOrologio") == std::string::npos) out += riga + '\n';
    return out;
}

struct Esito {
    std::vector<Giocata> storia;
    PerLato<Terzi> punti{};
    std::string foglio;  // the model at the score sheet
    double ms = 0;       // the deal's virtual time
};

// One deal, seat 1 played by the computer's choices; with `affretta`, a press on the bare table
// at every moment the game waits for time to pass.
Esito unaSmazzata(bool affretta) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});
    PartitaHeadless partita(impostazioni(o));
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);
    Esito esito;
    double ultimaPressione = -1;
    partita.p.persona([&] {
        const Stato& s = partita.g.s;
        if (PersonaAutomatica::fraLeSmazzate(s)) {
            esito.storia = s.Storia;
            esito.punti = s.Punti_Carte;
            esito.foglio = modelloSenzaOrologio(partita.f);
            esito.ms = partita.p.adessoMs();
            partita.p.chiudiFinestra();
            return true;
        }
        if (persona()) return true;
        // Once per instant, so that a wait nobody may hurry still lets the time run.
        if (affretta && partita.p.adessoMs() != ultimaPressione) {
            ultimaPressione = partita.p.adessoMs();
            partita.p.premiTavolo();
            return true;
        }
        return false;
    });
    EXPECT_EQ(partita.esegui(), 0);
    return esito;
}

TEST(Affrettare, OgniPausaAffrettataFinisceComeSeFossePassata) {
    const Esito normale = unaSmazzata(false);
    const Esito affrettata = unaSmazzata(true);
    ASSERT_EQ(normale.storia.size(), 40u);
    ASSERT_EQ(affrettata.storia.size(), 40u);
    for (size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(affrettata.storia[i].carta, normale.storia[i].carta) << i;
        EXPECT_EQ(affrettata.storia[i].segnale, normale.storia[i].segnale) << i;
    }
    EXPECT_EQ(affrettata.punti, normale.punti);
    EXPECT_EQ(affrettata.foglio, normale.foglio);
    EXPECT_LT(affrettata.ms, normale.ms / 2) << "le pause non sono state affrettate";
}

// A scripted person for the other tests: it plays by the keys when asked, looks at moments
// given by the test, and otherwise plays as the automatic person does.
class Aiuti_ : public ::testing::Test {
  protected:
    explicit Aiuti_(int guida = 0) {
        Opzioni o;
        o.mazzo = mazzoCheIniziaCon({4, 5, 10, 6});  // seat 4 deals: the person leads
        o.guida = guida;
        partita = std::make_unique<PartitaHeadless>(impostazioni(o));
        persona = std::make_unique<PersonaAutomatica>(partita->g, partita->p);
        persona->comeIlComputer(true);
    }
    const Stato& s() const { return partita->g.s; }
    Aiuti& aiuti() { return partita->g.aiuti; }
    std::unique_ptr<PartitaHeadless> partita;
    std::unique_ptr<PersonaAutomatica> persona;
};

TEST_F(Aiuti_, LUltimaPresaSiVedeESiRichiudeLasciandoIlTavoloComEra) {
    std::string prima, durante;
    std::array<uint8_t, 5> presa{};
    int fase = 0;
    partita->p.persona([&] {
        if (fase == 0 && PersonaAutomatica::tocca(s())) {
            // Before the first trick there is no last trick.
            EXPECT_FALSE(partita->f.menu().enabled(Voce::ultima_presa));
            fase = 1;
        }
        if (fase == 1 && s().Mano_Num == 3 && PersonaAutomatica::tocca(s())) {
            EXPECT_TRUE(partita->f.menu().enabled(Voce::ultima_presa));
            prima = testoModello(partita->f.finestra());
            presa = s().Ultima_Presa;
            partita->p.premiTasto('U');
            fase = 2;
            return true;
        }
        if (fase == 2) {
            EXPECT_TRUE(aiuti().ultimaPresaAperta());
            for (int posto = 1; posto <= kPosti; ++posto) {
                const Controllo& c = partita->f.c(carta(presa[posto]));
                EXPECT_LT(c.left, kLarghezzaTavolo);
                EXPECT_LT(c.top, kAltezzaTavolo);
            }
            EXPECT_TRUE(partita->f.c(Ctl::Evidenza).visibile);
            EXPECT_TRUE(partita->f.c(Ctl::Avviso).visibile);
            partita->p.premiTavolo();  // closes the view, and hurries nothing
            fase = 3;
            return true;
        }
        if (fase == 3) {
            EXPECT_FALSE(aiuti().ultimaPresaAperta());
            EXPECT_EQ(testoModello(partita->f.finestra()), prima);
            partita->p.chiudiFinestra();
            fase = 4;
            return true;
        }
        return (*persona)();
    });
    EXPECT_EQ(partita->esegui(), 0);
    EXPECT_EQ(fase, 4);
}

// The rules' legal cards of seat 1 now.
std::set<uint8_t> legali(const Stato& s) {
    std::set<uint8_t> tutte, delSeme;
    const uint8_t seme = s.Primo_Di_Mano == 1 ? 0 : Seme(s.Tavolo[s.Primo_Di_Mano]);
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t c = s.Mani[1][i];
        if (c == 0 || giocata(c)) continue;
        tutte.insert(c);
        if (Seme(c) == seme) delSeme.insert(c);
    }
    return delSeme.empty() ? tutte : delSeme;
}

TEST_F(Aiuti_, LaTastieraGiocaSoloCarteLegaliEUnaPrimaCartaAspettaLaChiamata) {
    int giocateConITasti = 0, chiamateConITasti = 0, passi = 0;
    uint8_t attesa = 0, perInvio = 0;
    Spia spia;
    spia.giocata = [&](const Stato& st) {
        if (st.Turno != 1) return;
        EXPECT_EQ(st.Carta_Scelta, perInvio);
        EXPECT_EQ(st.Ripeti_Scelta, 0);
        ++giocateConITasti;
    };
    partita->g.osservatore = &spia;
    partita->p.persona([&] {
        const Stato& st = s();
        if (PersonaAutomatica::fraLeSmazzate(st)) {
            partita->p.chiudiFinestra();
            return true;
        }
        if (st.Pos_Lista == kListaInAttesa && st.Carta_Scelta != 0 && attesa != 0) {
            // The led card waits for its call: the keys give it a Busso, then another card the
            // next time: the list opened with ↓ and its third item chosen with Invio.
            EXPECT_EQ(st.Carta_Scelta, attesa);
            attesa = 0;
            if (chiamateConITasti++ % 2 == 0) {
                partita->p.premiTasto('B');
            } else {
                partita->p.premiTasto(tasti::kGiu);
                partita->p.premiTasto(tasti::kGiu);
                partita->p.premiTasto(tasti::kGiu);
                partita->p.premiTasto(tasti::kInvio);
            }
            return true;
        }
        if (PersonaAutomatica::tocca(st)) {
            // Every card the bar visits may be played; a few steps right, then Invio.
            const std::set<uint8_t> ammesse = legali(st);
            partita->p.premiTasto(tasti::kDestra);
            partita->g.eventi.runPendingEvents();
            for (int k = 0; k < (passi++ % 4); ++k) {
                partita->p.premiTasto(k % 3 == 2 ? tasti::kSinistra : tasti::kDestra);
                partita->g.eventi.runPendingEvents();
                EXPECT_TRUE(ammesse.count(aiuti().evidenziata())) << int(aiuti().evidenziata());
            }
            const uint8_t scelta = aiuti().evidenziata();
            EXPECT_TRUE(ammesse.count(scelta));
            partita->p.premiTasto(tasti::kInvio);  // the card the bar is on, checked when played
            perInvio = scelta;
            if (st.Primo_Di_Mano == 1 && st.Mano_Num < 10) attesa = scelta;
            return true;
        }
        return (*persona)();
    });
    EXPECT_EQ(partita->esegui(), 0);
    EXPECT_EQ(giocateConITasti, 10);
    EXPECT_GE(chiamateConITasti, 1);
    for (const Giocata& g : s().Storia)
        if (g.posto == 1 && g.segnale != 0) {
            EXPECT_EQ(g.segnale, kBusso);
        }
}

TEST_F(Aiuti_, InvioAlFoglioDeiPuntiContinua) {
    int fogli = 0;
    uint8_t cartaro = 0;
    partita->p.persona([&] {
        const Stato& st = s();
        if (PersonaAutomatica::fraLeSmazzate(st) && st.Continua_Richiesto == 0) {
            if (++fogli == 2) {
                EXPECT_EQ(st.Smazzata, 2);
                EXPECT_EQ(st.Cartaro, prossimo(st.Regole, cartaro));
                partita->p.chiudiFinestra();
                return true;
            }
            cartaro = st.Cartaro;
            partita->p.premiTasto(tasti::kInvio);
            return true;
        }
        return (*persona)();
    });
    EXPECT_EQ(partita->esegui(), 0);
    EXPECT_EQ(fogli, 2);
}

TEST_F(Aiuti_, IlSuggerimentoAlzaUnaCartaLegaleSenzaToccareLaPartita) {
    bool visto = false;
    partita->p.persona([&] {
        const Stato& st = s();
        if (!visto && PersonaAutomatica::tocca(st) && st.Mano_Num == 2) {
            const Stato prima = st;
            const std::string modelloPrima = testoModello(partita->f.finestra());
            partita->p.premiTasto('H');
            partita->g.eventi.runPendingEvents();
            const Mossa c = consiglioPerLaPersona(prima);
            EXPECT_TRUE(legali(st).count(c.carta));
            EXPECT_LT(partita->f.c(carta(c.carta)).top, 478);  // lifted from the fan
            EXPECT_TRUE(partita->f.c(Ctl::Avviso).visibile);
            EXPECT_EQ(st.Carta_Scelta, 0);
            EXPECT_EQ(st.Storia.size(), prima.Storia.size());
            // The next click puts the card back.
            partita->p.premiTasto(tasti::kSinistra);
            partita->g.eventi.runPendingEvents();
            EXPECT_FALSE(partita->f.c(Ctl::Avviso).visibile);
            EXPECT_EQ(partita->f.c(carta(c.carta)).top, 478);
            visto = true;
            partita->p.chiudiFinestra();
            return true;
        }
        return (*persona)();
    });
    EXPECT_EQ(partita->esegui(), 0);
    EXPECT_TRUE(visto);
}

TEST_F(Aiuti_, IlSuggerimentoNonGuardaLeManiNascoste) {
    Stato s1;
    partita->p.persona([&] {
        if (PersonaAutomatica::tocca(s()) && s().Mano_Num == 3) {
            s1 = s();
            partita->p.chiudiFinestra();
            return true;
        }
        return (*persona)();
    });
    EXPECT_EQ(partita->esegui(), 0);
    ASSERT_EQ(s1.Mano_Num, 3);
    // The person's turn in this game, at three tricks of a deal without the window, and after
    // the calls and declarations seat 1 may see: each against the same record with everything
    // seat 1 may not see changed (the other hands, the deck, the hidden calls and declarations).
    std::vector<Stato> posizioni = {s1};
    const std::vector<Stato> smazzata = posizioniDiSmazzate(1, 77);
    for (const Stato& s : smazzata)
        if (s.Turno == 1 && s.Mano_Num % 4 == 1) posizioni.push_back(s);
    const std::vector<Stato> dopoLeChiamate = posizioniDopoLeChiamate(4300, 1, 1);
    EXPECT_TRUE(copreOgniVista(dopoLeChiamate));
    posizioni.insert(posizioni.end(), dopoLeChiamate.begin(), dopoLeChiamate.end());
    Casuale altro(semiInSequenza(5));
    int diverse = 0;
    for (size_t i = 0; i < posizioni.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "position " << i);
        const Stato& a = posizioni[i];
        ASSERT_EQ(a.Turno, 1);
        const Stato b = altreManiNascoste(a, altro);
        diverse += b.Mani != a.Mani && b.Mazzo != a.Mazzo;
        const Mossa c1 = consiglioPerLaPersona(a), c2 = consiglioPerLaPersona(b);
        EXPECT_NE(c1.carta, 0);
        EXPECT_EQ(c1.carta, c2.carta);
        EXPECT_EQ(c1.chiamata, c2.chiamata);
    }
    EXPECT_GT(diverse, static_cast<int>(posizioni.size()) / 2);
}

TEST_F(Aiuti_, LaRevisioneDellaSmazzataSiApreScorreESiChiudeLasciandoTuttoComEra) {
    std::string prima;
    int fase = 0, passi = 0;
    partita->p.persona([&] {
        if (fase == 0 && PersonaAutomatica::fraLeSmazzate(s())) {
            EXPECT_TRUE(partita->f.menu().enabled(Voce::rivedi));
            prima = testoModello(partita->f.finestra());
            partita->p.premiTasto('R');
            fase = 1;
            return true;
        }
        if (fase == 1) {
            EXPECT_TRUE(aiuti().revisioneAperta());
            EXPECT_TRUE(partita->f.c(Ctl::Avanti).visibile);
            // Forty steps on, one back, then Esc.
            if (passi < 40) {
                partita->p.premiTasto(tasti::kDestra);
                ++passi;
                return true;
            }
            partita->p.premiTasto(tasti::kSinistra);
            partita->p.premiTasto(tasti::kEsc);
            fase = 2;
            return true;
        }
        if (fase == 2) {
            EXPECT_FALSE(aiuti().revisioneAperta());
            EXPECT_EQ(testoModello(partita->f.finestra()), prima);
            partita->p.chiudiFinestra();
            fase = 3;
            return true;
        }
        return (*persona)();
    });
    EXPECT_EQ(partita->esegui(), 0);
    EXPECT_EQ(fase, 3);
}

class Guida_ : public Aiuti_ {
  protected:
    Guida_() : Aiuti_(1) {}
};

TEST_F(Guida_, OgniRigaUnaVoltaPerPartitaPoiSiSpegne) {
    std::map<std::string, int> viste;
    std::string ultima;
    bool finita = false;
    Spia spia;
    spia.finita = [&](const Stato&) { finita = true; };
    partita->g.osservatore = &spia;
    partita->p.persona([&] {
        const Controllo& a = partita->f.c(Ctl::Avviso);
        const std::string ora = a.visibile ? a.testo : "";
        if (!ora.empty() && ora != ultima) ++viste[ora];
        ultima = ora;
        if (finita && PersonaAutomatica::fraLeSmazzate(s())) {
            partita->p.chiudiFinestra();
            return true;
        }
        return (*persona)();
    });
    EXPECT_EQ(partita->esegui(), 0);
    ASSERT_TRUE(finita);
    EXPECT_GE(viste.size(), 4u);  // the draw, the dealer, a turn or a lead, the score sheet
    for (const auto& [riga, volte] : viste) EXPECT_EQ(volte, 1) << riga;
    EXPECT_EQ(s().Guida, 0);
    EXPECT_EQ(partita->impostazioniSalvate().Guida, 0);
}

}  // namespace
}  // namespace tressette::prova

namespace tressette::prova {
namespace {

// The lines of the aids that speak of a seat: the person is told as "tu" (the standard name of
// seat 1 is "Tu", which read wrong where the line names the seat); the others by their names.
class LineeDellaPersona : public ::testing::TestWithParam<Lingua> {
  protected:
    std::string t(Testo k) const { return testo(GetParam(), k); }
};

TEST_P(LineeDellaPersona, LaPersonaSiSenteDareDelTu) {
    Opzioni o;
    o.mazzo = mazzoCheIniziaCon({4, 5, 6, 10});  // the Re is the person's: the person deals
    o.guida = 1;
    o.lingua = static_cast<int>(GetParam());
    PartitaHeadless partita(impostazioni(o));
    PersonaAutomatica persona(partita.g, partita.p);
    persona.comeIlComputer(true);
    const Stato& s = partita.g.s;
    std::set<std::string> righe;  // every line of the aids seen
    // The last trick's line when the person took it, and when another seat did (and which).
    std::optional<std::string> presaDaTe, presaDaAltri;
    int altro = 0;
    std::set<std::string> revisione;  // the review's lines of the plays
    int fase = 0, passi = 0;
    partita.p.persona([&] {
        const Controllo& a = partita.f.c(Ctl::Avviso);
        if (a.visibile) righe.insert(a.testo);
        if (fase == 1) {  // the last trick in view; its winner leads now
            (s.Primo_Di_Mano == 1 ? presaDaTe : presaDaAltri) = a.testo;
            altro = s.Primo_Di_Mano == 1 ? altro : s.Primo_Di_Mano;
            partita.p.premiTavolo();
            fase = 0;
            return true;
        }
        if (fase == 0 && PersonaAutomatica::tocca(s) && s.Mano_Num >= 2 &&
            !(s.Primo_Di_Mano == 1 ? presaDaTe : presaDaAltri)) {
            partita.p.premiTasto('U');
            fase = 1;
            return true;
        }
        if (fase == 0 && PersonaAutomatica::fraLeSmazzate(s)) {
            partita.p.premiTasto('R');
            fase = 2;
            return true;
        }
        if (fase == 2) {  // the review, stepped through the whole deal
            for (const Disegno& d : partita.f.superficie().elenco())
                if (d.tipo == Disegno::Tipo::Testo) revisione.insert(d.testo);
            if (passi++ < kCarte) {
                partita.p.premiTasto(tasti::kDestra);
                return true;
            }
            partita.p.chiudiFinestra();
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    EXPECT_TRUE(righe.count(t(Testo::GuidaCartaroTu)));
    EXPECT_TRUE(righe.count(t(Testo::GuidaSorteggio)));
    // The last trick taken by the person, and by another seat.
    ASSERT_TRUE(presaDaTe && presaDaAltri);
    EXPECT_EQ(*presaDaTe, t(Testo::AvvisoUltimaPresaTu));
    EXPECT_EQ(*presaDaAltri, componi(t(Testo::AvvisoUltimaPresa), {s.Nomi_Giocatori[altro]}));
    // Each play of the review: the person's in the second person.
    const std::string tuGiochi = componi(t(Testo::RevisioneGiocataTu), {"", ""});
    const std::string giocaBruno = componi(t(Testo::RevisioneGiocata), {"Bruno", "", ""});
    int diTu = 0, diBruno = 0;
    for (const std::string& riga : revisione) {
        if (riga.rfind(tuGiochi, 0) == 0) ++diTu;
        if (riga.rfind(giocaBruno, 0) == 0) ++diBruno;
        EXPECT_EQ(riga.rfind("Tu gioca ", 0), std::string::npos) << riga;
        EXPECT_EQ(riga.rfind("Tu plays ", 0), std::string::npos) << riga;
    }
    EXPECT_GE(diTu, 1);
    EXPECT_GE(diBruno, 1);
    for (const std::string& riga : righe) {
        EXPECT_EQ(riga.find("Tu,"), std::string::npos) << riga;
        EXPECT_EQ(riga.find("presa Tu"), std::string::npos) << riga;
        EXPECT_EQ(riga.find("by Tu"), std::string::npos) << riga;
    }
}

INSTANTIATE_TEST_SUITE_P(Lingue, LineeDellaPersona,
                         ::testing::Values(Lingua::Italiano, Lingua::English),
                         [](const auto& caso) {
                             return caso.param == Lingua::English ? "English" : "Italiano";
                         });

// "Ripeti ultima mano" draws nothing: the guide, when it has not yet spoken of the draw in the
// match, says that the same deal comes again, not that the deck is to be clicked, nor that
// someone drew the highest card.
TEST(GuidaDellaRipetizione, DiceCheSiRipeteSenzaPescare) {
    Opzioni o;
    o.punteggio = 1;  // to 31: the second deal does not end the match
    PartitaHeadless partita(impostazioni(o));
    PersonaAutomatica persona(partita.g, partita.p);
    const Stato& s = partita.g.s;
    int fogli = 0, clickSulMazzo = 0;
    std::vector<std::string> righe;  // the guide's lines from the replay on
    partita.p.persona([&] {
        const Controllo& a = partita.f.c(Ctl::Avviso);
        if (fogli == 2 && a.visibile && (righe.empty() || righe.back() != a.testo))
            righe.push_back(a.testo);
        if (partita.p.messaggioAperto()) return persona();
        if (fogli == 2 && s.Messaggio == kMessaggioSorteggio && s.Carta_Scelta == 0)
            ++clickSulMazzo;  // the draw would wait for a click
        if (PersonaAutomatica::fraLeSmazzate(s) && s.Continua_Richiesto == 0 &&
            !partita.f.menu().checked(Voce::menu_replay)) {
            ++fogli;
            if (fogli == 1) {
                partita.p.scegli(Voce::continue_);
            } else if (fogli == 2) {
                // The guide turned on at the second sheet, then the replay.
                partita.p.scegli(Voce::guida, 1);
                partita.p.scegli(Voce::menu_replay);
            } else {
                partita.p.chiudiFinestra();
            }
            return true;
        }
        return persona();
    });
    EXPECT_EQ(partita.esegui(), 0);
    ASSERT_EQ(fogli, 3);
    EXPECT_EQ(clickSulMazzo, 0);
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe.front(), testo(Lingua::Italiano, Testo::GuidaRipetizione));
    for (const std::string& riga : righe) {
        EXPECT_NE(riga, testo(Lingua::Italiano, Testo::GuidaSorteggio));
        EXPECT_EQ(riga.find("ha pescato"), std::string::npos) << riga;
    }
}

}  // namespace
}  // namespace tressette::prova
