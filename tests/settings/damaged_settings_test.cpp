// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file that is missing, empty or damaged never stops the game: the game starts with
// the defaults, keeps a damaged file aside under a name of its own, tells the person once and
// writes a fresh file. An empty file, which no write of the game leaves, is taken for a missing
// one; a first start that cannot copy the installed file says why, once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/case_names.h"
#include "support/scenario.h"

namespace tressette::prova {
namespace {

TRESSETTE_CASI_PER_NOME

// The settings a start from a damaged or missing file leaves, read back from the fresh file.
void impostazioniFresche(const PartitaHeadless& partita) {
    Stato letto;
    ASSERT_NO_THROW(letto = partita.impostazioniSalvate());
    Stato atteso;
    impostazioniPredefinite(atteso);
    EXPECT_EQ(testoConfigurazione(letto), testoConfigurazione(atteso));
}

struct Guasto {
    std::string nome;
    std::string testo;
};

std::vector<Guasto> guasti() {
    std::vector<std::string> righe;
    {
        const std::string t = configurazione({.velocita = 3, .chiamate = 2});
        for (size_t i = 0; i < t.size();) {
            const size_t fine = t.find("\r\n", i);
            righe.push_back(t.substr(i, fine - i));
            i = fine + 2;
        }
    }
    auto unisci = [](const std::vector<std::string>& r) {
        std::string t;
        for (const std::string& x : r) t += x + "\r\n";
        return t;
    };
    std::vector<Guasto> out;
    // Each numeric line of the first nine: empty, not a number, a fraction, beyond a byte,
    // negative.
    const std::pair<int, const char*> numeriche[] = {
        {1, "Velocita"}, {6, "Fruscio"}, {7, "Musica"}, {8, "Chiamate"}, {9, "Punteggio"}};
    const std::pair<const char*, const char*> danni[] = {{"Vuota", ""},
                                                         {"Testo", " due "},
                                                         {"Frazione", " 1.5 "},
                                                         {"OltreByte", " 256 "},
                                                         {"Negativa", " -1 "}};
    for (const auto& [riga, campo] : numeriche) {
        for (const auto& [danno, testo] : danni) {
            std::vector<std::string> r = righe;
            r[riga - 1] = testo;
            out.push_back({std::string(campo) + danno, unisci(r)});
        }
    }
    // Cut after each of the first nine lines (none at all: an empty file, which is no damage).
    for (int tenute = 1; tenute < 9; ++tenute) {
        std::vector<std::string> r = righe;
        r.resize(tenute);
        out.push_back({"Tagliato" + std::to_string(tenute), unisci(r)});
    }
    out.push_back({"Binario", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)});
    return out;
}

class ImpostazioniGuaste : public ::testing::TestWithParam<Guasto> {};

TEST_P(ImpostazioniGuaste, SiRiparteDaiPredefinitiSenzaPerdereIlFile) {
    PartitaHeadless partita;
    const std::filesystem::path file = partita.cartella / "config.qdt";
    partita.p.archivioInMemoria().metti(file, GetParam().testo);
    ASSERT_NO_THROW(partita.g.Form_Load());
    ASSERT_EQ(partita.p.messaggi.size(), 1u);
    const std::string& messaggio = partita.p.messaggi[0].first;
    EXPECT_NE(messaggio.find(file.string()), std::string::npos) << messaggio;
    EXPECT_NE(messaggio.find("config.qdt.guasto"), std::string::npos) << messaggio;
    EXPECT_EQ(partita.file("config.qdt.guasto"), GetParam().testo);
    impostazioniFresche(partita);
    EXPECT_TRUE(partita.f.menu().checked(Voce::velocita_gioco, 2));
    EXPECT_EQ(partita.g.s.Nomi_Giocatori[1], "Tu");
}

INSTANTIATE_TEST_SUITE_P(Forme, ImpostazioniGuaste, ::testing::ValuesIn(guasti()),
                         [](const auto& info) { return info.param.nome; });

// A second damaged file never replaces the first one kept aside.
TEST(ImpostazioniGuaste, UnSecondoGuastoPrendeUnNumero) {
    ImpostazioniPartita imp;
    imp.configurazione = "primo guasto";
    PartitaHeadless partita(imp);
    partita.g.Form_Load();
    const std::filesystem::path file = partita.cartella / "config.qdt";
    partita.p.archivioInMemoria().metti(file, "secondo guasto");
    Gioco dopo(partita.f, partita.p);
    dopo.configurazione.fileConfigurazione = file;
    dopo.configurazione.Set_Read();
    EXPECT_EQ(partita.file("config.qdt.guasto"), "primo guasto");
    EXPECT_EQ(partita.file("config.qdt.guasto.2"), "secondo guasto");
    ASSERT_EQ(partita.p.messaggi.size(), 2u);
    EXPECT_NE(partita.p.messaggi[1].first.find("config.qdt.guasto.2"), std::string::npos);
    impostazioniFresche(partita);
}

// A missing file simply gives the defaults, without a word, and a fresh file is written.
TEST(ImpostazioniMancanti, PredefinitiSenzaMessaggio) {
    PartitaHeadless partita;
    partita.p.archivioInMemoria().elimina(partita.cartella / "config.qdt");
    partita.g.Form_Load();
    EXPECT_TRUE(partita.p.messaggi.empty());
    impostazioniFresche(partita);
    EXPECT_EQ(partita.g.s.Ripeti_Attivo, 0);
}

// An empty file is no damage: the defaults, without a word and without a file kept aside, start
// after start.
TEST(ImpostazioniMancanti, UnFileVuotoNonEGuasto) {
    PartitaHeadless partita;
    const std::filesystem::path file = partita.cartella / "config.qdt";
    for (int avvio = 1; avvio <= 2; ++avvio) {
        partita.p.archivioInMemoria().metti(file, "");
        Gioco g(partita.f, partita.p);
        g.configurazione.fileConfigurazione = file;
        g.configurazione.Set_Read();
        EXPECT_TRUE(partita.p.messaggi.empty()) << avvio;
        EXPECT_FALSE(partita.p.archivioInMemoria().esiste(partita.cartella / "config.qdt.guasto"));
        impostazioniFresche(partita);
    }
}

// An installed program: the settings live in the person's folder, first copied from the
// installed file.
struct ProgrammaInstallato {
    static PiattaformaHeadless::Opzioni opzioni() {
        PiattaformaHeadless::Opzioni o;
        o.cartellaProgramma = "/usr/share/games/tressette";
        o.cartellaConfigurazione = "/home/anna/.config/tressette";
        return o;
    }
    ProgrammaInstallato() : p(opzioni()), f(p.misure()), g(f, p) {
        p.archivioInMemoria().metti(p.cartellaProgramma() / "config.qdt",
                                    configurazione({.velocita = 3}));
    }
    std::filesystem::path fileUtente() const { return p.cartellaConfigurazione() / "config.qdt"; }
    PiattaformaDiProva p;
    FinestraDelGioco f;
    Gioco g;
};

// A full disk at the first start: the copy is not made, the person hears the cause once per
// start, no empty file is left and nothing is kept aside; once there is room, the copy is made.
TEST(ImpostazioniMancanti, CopiaImpossibileSuUnDiscoPieno) {
    ProgrammaInstallato prog;
    ArchivioInMemoria& a = prog.p.archivioInMemoria();
    a.guasto(Causa::SpazioEsaurito, prog.fileUtente());
    for (int avvio = 1; avvio <= 2; ++avvio) {
        prog.p.messaggi.clear();
        Gioco g(prog.f, prog.p);
        g.Form_Load();
        ASSERT_EQ(prog.p.messaggi.size(), 1u) << avvio;
        const std::string& m = prog.p.messaggi[0].first;
        EXPECT_NE(m.find("Impossibile copiare il file di configurazione "
                         "/usr/share/games/tressette/config.qdt in "
                         "/home/anna/.config/tressette/config.qdt: spazio esaurito sul disco"),
                  std::string::npos)
            << m;
        EXPECT_EQ(m.find("riga 1"), std::string::npos) << m;
        EXPECT_FALSE(a.esiste(prog.fileUtente()));
        EXPECT_FALSE(a.esiste(prog.p.cartellaConfigurazione() / "config.qdt.guasto"));
        EXPECT_EQ(g.s.Velocita, 2);  // the defaults
    }
    a.guasto(Causa::Nessuna, prog.fileUtente());
    prog.p.messaggi.clear();
    Gioco g(prog.f, prog.p);
    g.Form_Load();
    EXPECT_TRUE(prog.p.messaggi.empty());
    EXPECT_EQ(g.s.Velocita, 3);  // the installed file's
}

// A file that cannot be written is reported with its cause in the language of the game.
TEST(ImpostazioniNonScrivibili, LaCausaNellaLinguaDelGioco) {
    const std::pair<int, const char*> casi[] = {
        {0,
         "Impossibile scrivere il file di configurazione /tressette/config.qdt: permesso negato"},
        {1, "The settings file /tressette/config.qdt cannot be written: permission denied"}};
    for (const auto& [lingua, atteso] : casi) {
        PartitaHeadless partita(impostazioni({.lingua = lingua}));
        partita.g.Form_Load();
        partita.p.archivioInMemoria().guasto(Causa::PermessoNegato);
        partita.g.configurazione.velocita_gioco_Click(3);
        ASSERT_EQ(partita.p.messaggi.size(), 1u);
        EXPECT_EQ(partita.p.messaggi[0].first.find(atteso), 0u) << partita.p.messaggi[0].first;
    }
}

}  // namespace
}  // namespace tressette::prova
