// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file that is missing, empty or damaged never stops the game: the game starts with
// the defaults, keeps a damaged file aside under a name of its own, tells the person once and
// writes a fresh file.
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
    // Cut after each of the first nine lines (zero lines: an empty file).
    for (int tenute = 0; tenute < 9; ++tenute) {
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

}  // namespace
}  // namespace tressette::prova
