// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "automatic_person.h"
#include "form/seat_geometry.h"
#include "headless_match.h"
#include "match/partita_in_corso.h"
#include "record/record_format.h"
#include "rules/player_names.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

struct Fermata {};

// Stops the program at its n-th safe point, right after the match file was written.
class FermoAlPunto : public Osservatore {
  public:
    explicit FermoAlPunto(int n) : n_(n) {}
    void puntoSicuro(const Stato&) override {
        if (--n_ == 0) throw Fermata{};
    }

  private:
    int n_;
};

// A program played by the automatic person up to its n-th safe point.
struct ProgrammaFermo {
    explicit ProgrammaFermo(int n, const ImpostazioniPartita& imp = {})
        : partita(imp), fermo(n), persona(partita.g, partita.p) {
        partita.g.osservatore = &fermo;
        partita.p.persona([this] { return persona(); });
        try {
            partita.esegui();
        } catch (const Fermata&) {
            fermato = true;
        }
    }
    std::filesystem::path filePartita() const { return partita.cartella / kNomeFilePartita; }
    std::string testo() const { return partita.file(kNomeFilePartita); }

    PartitaHeadless partita;
    FermoAlPunto fermo;
    PersonaAutomatica persona;
    bool fermato = false;
};

struct CasoPunto {
    const char* nome;
    int punto;  // the safe point the program stops at: 1 after the first deal, 11 after its
                // tenth trick, 12 at its score sheet, 13 after the second deal...
    PuntoSicuro atteso;
    int carteGiocate;
};

class PuntiSicuri : public testing::TestWithParam<CasoPunto> {};

// The file written at a safe point reads back to the match as the game held it, and writes
// again to the very same text.
TEST_P(PuntiSicuri, IlFileRileggeLaPartitaComeEra) {
    const CasoPunto& c = GetParam();
    ProgrammaFermo prog(c.punto);
    ASSERT_TRUE(prog.fermato);
    const std::string testo = prog.testo();
    ASSERT_FALSE(testo.empty());
    const PartitaLetta letta = leggiTestoPartita(testo);
    EXPECT_EQ(letta.dati.punto, c.atteso);
    EXPECT_EQ(letta.dati.casuale, prog.partita.g.casuale.posizione());
    const Stato& s = prog.partita.g.s;
    EXPECT_EQ(letta.s.Carte_Giocate, c.carteGiocate);
    EXPECT_EQ(letta.s.Mani, s.Mani);
    EXPECT_EQ(letta.s.Memoria, s.Memoria);
    EXPECT_EQ(letta.s.Mazzo, s.Mazzo);
    EXPECT_EQ(letta.s.Totali, s.Totali);
    EXPECT_EQ(letta.s.Punti_Smazzate, s.Punti_Smazzate);
    EXPECT_EQ(letta.s.Regole, s.Regole);
    EXPECT_EQ(letta.s.Nomi_Giocatori, s.Nomi_Giocatori);
    EXPECT_EQ(letta.s.Storia.size(), s.Storia.size());
    EXPECT_EQ(testoPartita(letta.s, letta.dati), testo);
}

INSTANTIATE_TEST_SUITE_P(Partita, PuntiSicuri,
                         testing::Values(CasoPunto{"DopoLaDistribuzione", 1, PuntoSicuro::Mani, 0},
                                         CasoPunto{"DopoLaQuintaPresa", 6, PuntoSicuro::Mani, 20},
                                         CasoPunto{"DopoLUltimaPresa", 11, PuntoSicuro::Mani, 40},
                                         CasoPunto{"AlPunteggio", 12, PuntoSicuro::Punteggio, 40},
                                         CasoPunto{"SecondaSmazzata", 13, PuntoSicuro::Mani, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Damaged bodies, each given a correct end line, so that the reader's field checks (not the
// end line's) must refuse them.
struct CasoGuasto {
    const char* nome;
    std::string (*guasta)(std::string corpo);
    int punto = 6;  // the safe point whose file is damaged: after the fifth trick
};

std::string sostituisci(std::string t, const std::string& da, const std::string& a) {
    const size_t i = t.find(da);
    if (i != std::string::npos) t.replace(i, da.size(), a);
    return t;
}

// The values of the line that starts with `chiave` (a key and, for a line of a seat or a side,
// its number), after the key.
std::vector<std::string> valori(const std::string& corpo, const std::string& chiave) {
    const size_t i = corpo.find("\n" + chiave + " ") + 1;
    std::istringstream riga(corpo.substr(i, corpo.find('\n', i) - i));
    std::vector<std::string> v;
    for (std::string x; riga >> x;) v.push_back(x);
    v.erase(v.begin(), v.begin() + 1 + std::count(chiave.begin(), chiave.end(), ' '));
    return v;
}

// The line that starts with `chiave` with the values given.
std::string conValori(const std::string& corpo, const std::string& chiave,
                      const std::vector<std::string>& v) {
    const size_t i = corpo.find("\n" + chiave + " ") + 1;
    std::string riga = chiave;
    for (const std::string& x : v) riga += " " + x;
    return std::string(corpo).replace(i, corpo.find('\n', i) - i, riga);
}

// The same with the value at `indice` (1 for the first after the key) changed.
std::string cambiaValore(const std::string& corpo, const std::string& chiave, size_t indice,
                         const std::string& nuovo) {
    std::vector<std::string> v = valori(corpo, chiave);
    v.at(indice - 1) = nuovo;
    return conValori(corpo, chiave, v);
}

class CorpiGuasti : public testing::TestWithParam<CasoGuasto> {};

TEST_P(CorpiGuasti, RifiutatiInteri) {
    ProgrammaFermo prog(GetParam().punto);
    const std::string testo = prog.testo();
    const std::string corpo = testo.substr(0, testo.rfind("fine "));
    ASSERT_NO_THROW(leggiTestoPartita(conRigaFinale(corpo)));
    const std::string guasto = conRigaFinale(GetParam().guasta(corpo));
    EXPECT_THROW(leggiTestoPartita(guasto), ErrorePartita);
}

INSTANTIATE_TEST_SUITE_P(
    Partita, CorpiGuasti,
    testing::Values(
        CasoGuasto{"VersioneIgnota",
                   [](std::string c) { return sostituisci(c, "partita 2", "partita 3"); }},
        CasoGuasto{"LivelloFuoriScala",
                   [](std::string c) { return sostituisci(c, "opzioni 1 0 0", "opzioni 1 0 7"); }},
        // A rule book other than the options give, or one the game does not play.
        CasoGuasto{"RegoleDiverseDalleOpzioni",
                   [](std::string c) { return cambiaValore(c, "regole", 7, "31"); }},
        CasoGuasto{"RegoleSenzaAccusi",
                   [](std::string c) { return cambiaValore(c, "regole", 8, "0"); }},
        CasoGuasto{
            "RegoleOgniPostoPerSe",
            [](std::string c) {
                return conValori(c, "regole", {"1", "2", "3", "4", "10", "0", "21", "1", "1"});
            }},
        CasoGuasto{"RegoleMancanti",
                   [](std::string c) {
                       const size_t i = c.find("\nregole ") + 1;
                       return c.erase(i, c.find('\n', i) + 1 - i);
                   }},
        CasoGuasto{"RigaMancante",
                   [](std::string c) {
                       const size_t i = c.find("computer");
                       return c.erase(i, c.find('\n', i) + 1 - i);
                   }},
        CasoGuasto{"CartaRipetuta",
                   [](std::string c) {
                       const size_t i = c.find("mano 2 ") + 7;
                       const size_t j = c.find("mano 3 ") + 7;
                       const std::string carta = c.substr(i, c.find(' ', i) - i);
                       const size_t k = c.find(' ', j);
                       return c.replace(j, k - j, carta);
                   }},
        CasoGuasto{"ValoreInPiu",
                   [](std::string c) { return sostituisci(c, "\nsorteggio", " 1\nsorteggio"); }},
        CasoGuasto{"Vuoto", [](std::string) { return std::string(); }},
        // Values each within its range that the rules say cannot go together, as a file
        // re-signed by hand may hold them.
        CasoGuasto{"TurnoSbagliato",
                   [](std::string c) {
                       const int turno = std::stoi(valori(c, "andamento")[1]);
                       return cambiaValore(c, "andamento", 2, std::to_string(turno % 4 + 1));
                   }},
        CasoGuasto{"TotaliDiDuecento",
                   [](std::string c) { return cambiaValore(c, "punti", 3, "200"); }},
        CasoGuasto{"TavoloPienoPrimaDellaPrimaCarta",
                   [](std::string c) {
                       std::vector<std::string> t = valori(c, "tavolo");
                       const std::vector<std::string> mano = valori(c, "mano 1");
                       for (int i = 0; i < 4; ++i) t[i] = t[i + 4] = mano[i];
                       return conValori(c, "tavolo", t);
                   },
                   1},
        CasoGuasto{"StoriaConUnaGiocataRipetuta",
                   [](std::string c) {
                       std::vector<std::string> s = valori(c, "storia");
                       std::copy(s.begin() + 1, s.begin() + 4, s.begin() + 4);
                       return conValori(c, "storia", s);
                   }},
        CasoGuasto{"PuntiDelleCarteSbagliati",
                   [](std::string c) {
                       const int a = std::stoi(valori(c, "punti")[0]);
                       std::string d = cambiaValore(c, "punti", 1, std::to_string(a + 1));
                       return cambiaValore(d, "smazzate 1", 2, std::to_string(a + 1));
                   }},
        CasoGuasto{"SmazzataDuecentocinquantacinque",
                   [](std::string c) {
                       std::string d = cambiaValore(c, "andamento", 6, "255");
                       for (const char* tabella : {"smazzate 1", "smazzate 2"}) {
                           const std::vector<std::string> v = valori(d, tabella);
                           std::vector<std::string> lunga(256, "0");
                           lunga[0] = "255";
                           lunga[255] = v[1];
                           d = conValori(d, tabella, lunga);
                       }
                       return d;
                   }}),
    [](const auto& info) { return std::string(info.param.nome); });

// A file cut short or changed anywhere is refused by its end line.
TEST(FilePartita, TroncatoOAlteratoRifiutato) {
    ProgrammaFermo prog(3);
    const std::string testo = prog.testo();
    for (size_t n = 0; n < testo.size(); n += 97)
        EXPECT_THROW(leggiTestoPartita(testo.substr(0, n)), ErrorePartita) << n;
    std::string alterato = testo;
    alterato[testo.size() / 2] ^= 1;
    EXPECT_THROW(leggiTestoPartita(alterato), ErrorePartita);
    EXPECT_THROW(leggiTestoPartita(configurazioneStandard()), ErrorePartita);
}

// A file written before names were kept by the editor's rule (up to 64 bytes of any printable
// characters) is still read, its names as the editor admits them.
TEST(FilePartita, NomiDiUnaVersionePrecedente) {
    ProgrammaFermo prog(6);
    const std::string testo = prog.testo();
    const std::string corpo = sostituisci(testo.substr(0, testo.rfind("fine ")), "nome 2 Bruno",
                                          "nome 2 Bartolomeo Maria");
    PartitaLetta letta;
    ASSERT_NO_THROW(letta = leggiTestoPartita(conRigaFinale(corpo)));
    EXPECT_EQ(letta.s.Nomi_Giocatori[2], "Bartolo");
}

// The start-up with a match file: resumed (yes), given up (no), or kept aside when damaged.
struct CasoAvvio {
    const char* nome;
    bool guasto;
    int risposta;
};

class AvvioConPartita : public testing::TestWithParam<CasoAvvio> {};

TEST_P(AvvioConPartita, RiprendeRinunciaOMetteDaParte) {
    const CasoAvvio& c = GetParam();
    ProgrammaFermo prima(6);
    std::string testo = prima.testo();
    if (c.guasto) testo.resize(testo.size() / 2);

    PartitaHeadless dopo;
    ArchivioInMemoria& a = dopo.p.archivioInMemoria();
    a.metti(dopo.cartella / kNomeFileConfigurazione, prima.partita.file(kNomeFileConfigurazione));
    a.metti(dopo.cartella / kNomeFilePartita, testo);
    dopo.p.rispostaAutomatica = false;
    bool risposto = false;
    // Stops at the first wait after the question: the dealer draw, or the resumed deal's play.
    dopo.p.persona([&] {
        if (dopo.p.messaggioAperto() && !risposto) {
            risposto = true;
            dopo.p.rispondi(c.risposta);
            return true;
        }
        if (dopo.p.messaggioAperto()) dopo.p.rispondi(1);
        if (risposto && !dopo.p.messaggioAperto()) dopo.p.chiudiFinestra();
        return true;
    });
    dopo.esegui();
    ASSERT_TRUE(risposto);
    const Stato& s = dopo.g.s;
    if (c.guasto) {
        EXPECT_NE(dopo.p.messaggi[0].first.find("non è leggibile"), std::string::npos);
        EXPECT_EQ(dopo.p.messaggi.size(), 1u);
        EXPECT_EQ(dopo.file("partita.qdt.guasto"), testo);
        EXPECT_FALSE(a.esiste(dopo.cartella / kNomeFilePartita));
        EXPECT_EQ(s.Carte_Giocate, 0);
        return;
    }
    EXPECT_EQ(dopo.p.messaggi[0].first, "Riprendere la partita interrotta?");
    if (c.risposta == kRispostaNo) {
        EXPECT_FALSE(a.esiste(dopo.cartella / kNomeFilePartita));
        EXPECT_EQ(s.Carte_Giocate, 0);
        EXPECT_EQ(s.Messaggio, kMessaggioSorteggio);  // a new match: the dealer draw
        // The match given up counts as played in the person's record.
        const Registro r = leggiTestoRegistro(dopo.file(kNomeFileStatistiche));
        ASSERT_EQ(r.ultime.size(), 1u);
        EXPECT_EQ(r.ultime[0].esito, Esito::Abbandonata);
        EXPECT_EQ(r.partite[0][0].giocate, 1u);
        return;
    }
    const Stato& prima_s = prima.partita.g.s;
    // The deal goes on from where it stood: the same hands, the same cards played before.
    EXPECT_EQ(s.Mazzo, prima_s.Mazzo);
    ASSERT_GE(s.Storia.size(), prima_s.Storia.size());
    for (size_t i = 0; i < prima_s.Storia.size(); ++i)
        EXPECT_EQ(s.Storia[i].carta, prima_s.Storia[i].carta);
    // The person's cards still in hand lie in their slots along the bottom, the others away.
    for (int i = 1; i <= kCartePerMano; ++i) {
        const uint8_t voce = s.Mani[1][i];
        const Controllo& k = dopo.f.c(carta(voce > kGiocata ? voce - kGiocata : voce));
        if (voce > kGiocata) {
            EXPECT_EQ(k.left, kFuoriTavolo);
        } else {
            EXPECT_EQ(k.tag, kInMano);
            EXPECT_LT(k.top, kAltezzaTavolo);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Partita, AvvioConPartita,
                         testing::Values(CasoAvvio{"Ripresa", false, kRispostaSi},
                                         CasoAvvio{"Rinuncia", false, kRispostaNo},
                                         CasoAvvio{"Guasta", true, kRispostaSi}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The start after a stop, on the files the stopped program left: the person answers the
// question with `risposta`, and the program closes at the first wait after it.
struct Ripartenza {
    Ripartenza(const ProgrammaFermo& prima, int risposta) {
        ArchivioInMemoria& a = dopo.p.archivioInMemoria();
        const ArchivioInMemoria& vecchio = prima.partita.p.archivioInMemoria();
        for (const auto& file : vecchio.elenco(prima.partita.cartella))
            a.metti(file, vecchio.leggi(file).value_or(""));
        dopo.p.rispostaAutomatica = false;
        dopo.p.persona([this, risposta] {
            if (dopo.p.messaggioAperto() && !risposto) {
                risposto = true;
                dopo.p.rispondi(risposta);
                return true;
            }
            if (dopo.p.messaggioAperto()) dopo.p.rispondi(1);
            if (risposto && !dopo.p.messaggioAperto()) dopo.p.chiudiFinestra();
            return true;
        });
        dopo.esegui();
    }
    PartitaHeadless dopo;
    bool risposto = false;
};

// A name of any length and any bytes on a line of the settings file never makes the match file
// unreadable: the name is kept as the editor would admit it, and the match resumes.
struct CasoNomeNelFile {
    const char* nome;
    std::string riga;
};

class NomiDalFile : public testing::TestWithParam<CasoNomeNelFile> {};

TEST_P(NomiDalFile, LaPartitaInterrottaSiRiprende) {
    std::string conf = configurazioneStandard();
    conf.replace(conf.find("Bruno"), 5, GetParam().riga);
    ImpostazioniPartita imp;
    imp.configurazione = conf;
    ProgrammaFermo prima(6, imp);
    ASSERT_TRUE(prima.fermato);
    const std::string atteso = nomeAmmesso(GetParam().riga);
    EXPECT_EQ(prima.partita.g.s.Nomi_Giocatori[2], atteso);

    Ripartenza r(prima, kRispostaSi);
    ASSERT_TRUE(r.risposto);
    EXPECT_EQ(r.dopo.p.messaggi[0].first, "Riprendere la partita interrotta?");
    EXPECT_FALSE(r.dopo.p.archivioInMemoria().esiste(r.dopo.cartella / "partita.qdt.guasto"));
    const Stato& s = r.dopo.g.s;
    EXPECT_EQ(s.Nomi_Giocatori[2], atteso);
    EXPECT_EQ(s.Mazzo, prima.partita.g.s.Mazzo);
    EXPECT_GE(s.Storia.size(), prima.partita.g.s.Storia.size());
}

INSTANTIATE_TEST_SUITE_P(Partita, NomiDalFile,
                         testing::Values(CasoNomeNelFile{"DiecimilaLettere",
                                                         std::string(10000, 'b')},
                                         CasoNomeNelFile{"Tabulazione", "Bru\tno"},
                                         CasoNomeNelFile{"ControlloUno", "\x01Bruno"},
                                         CasoNomeNelFile{"DiciassetteEmoji",
                                                         [] {
                                                             std::string t;
                                                             for (int i = 0; i < 17; ++i)
                                                                 t += "\U0001F600";
                                                             return t;
                                                         }()}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette
