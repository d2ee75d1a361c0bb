// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "match/match_format.h"
#include "platform/disk_files.h"
#include "record/record_format.h"
#include "rules/settings_format.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Two versions of the file, by the parity of n.
Stato versione(int n) {
    n %= 2;
    Stato s;
    s.Velocita = static_cast<uint8_t>(1 + n);
    s.Nomi_Giocatori = {"", "Tu", "Bruno", "Carla", n % 2 ? "Dario" : "Ezio"};
    s.Fruscio = 1;
    s.Chiamate_Tutti = 1;
    for (int i = 1; i <= 40; ++i) s.Mazzo[i] = static_cast<int16_t>(n % 2 ? i : 41 - i);
    s.Cartaro = static_cast<uint8_t>(1 + n);
    return s;
}

// Two versions of a match file at its first trick, by the parity of n.
std::string partita(int n) {
    Stato s = versione(n);
    s.Punteggio_Scelto = 0;
    for (int posto = 1; posto <= kPosti; ++posto)
        for (int k = 1; k <= kCartePerMano; ++k)
            s.Mani[posto][k] = static_cast<uint8_t>((posto - 1) * kCartePerMano + k);
    s.Turno = s.Primo_Di_Mano = prossimo(s.Regole, s.Cartaro);  // the seat after the dealer leads
    s.Mano_Num = s.Smazzata = 1;
    DatiPartita d;
    d.casuale.semiUsati = 1;
    return testoPartita(s, d);
}

// Two versions of the person's record.
std::string registro(int n) {
    Registro r;
    for (int k = 0; k <= n % 2; ++k) {
        PartitaGiocata g;
        g.partita.quando = {2026, 1, 2, 3, 4};
        g.smazzate = 4;
        registro(r, g);
    }
    return testoRegistro(r);
}

// Each file the program writes, its two versions and the check that a text reads back.
struct CasoFile {
    const char* nome;
    std::string (*testo)(int n);
    bool (*leggibile)(const std::string& testo);
};
TRESSETTE_CASI_PER_NOME

class SicurezzaScrittura : public testing::TestWithParam<CasoFile> {};

// A process that rewrites a file without pause is killed at random moments, many times; the
// file left behind is always one of the two complete versions.
TEST_P(SicurezzaScrittura, UccisoMentreScriveLasciaUnFileIntero) {
    const CasoFile& fileDaScrivere = GetParam();
    const std::filesystem::path cartella = std::filesystem::temp_directory_path() /
                                           ("tressette-uccisioni-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    const std::filesystem::path file = cartella / fileDaScrivere.nome;
    ArchivioSuDisco disco;
    const auto Set_Write = [&](int n, const std::filesystem::path& f) {
        ASSERT_FALSE(disco.scrivi(f, fileDaScrivere.testo(n)));
    };
    Set_Write(0, file);
    const std::string testi[2] = {fileDaScrivere.testo(0), fileDaScrivere.testo(1)};

    // The writer counts its completed writes in memory shared with this process, so that each
    // kill can fall after a chosen number of them and then a random moment into the next one,
    // however slow the machine or the build.
    auto* scritte = static_cast<std::atomic<int>*>(::mmap(nullptr, sizeof(std::atomic<int>),
                                                          PROT_READ | PROT_WRITE,
                                                          MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(scritte, MAP_FAILED);
    const auto inizio = std::chrono::steady_clock::now();
    constexpr int kProve = 5;
    for (int n = 0; n < kProve; ++n) Set_Write(n, file);
    const auto scrittura = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - inizio) /
                           kProve;
    const int attesaMassima = static_cast<int>(std::max<long>(50, 2 * scrittura.count()));

    std::mt19937 caso(20261213);
    constexpr int kUccisioni = 150;
    int vecchie = 0, nuove = 0;
    for (int k = 0; k < kUccisioni; ++k) {
        scritte->store(0);
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            for (int n = 1;; ++n) {
                disco.scrivi(file, testi[n % 2]);
                scritte->fetch_add(1);
            }
        }
        const int dopo = std::uniform_int_distribution<int>(0, 2)(caso);
        while (scritte->load() < dopo) ::usleep(20);
        ::usleep(std::uniform_int_distribution<int>(0, attesaMassima)(caso));
        ::kill(figlio, SIGKILL);
        int stato = 0;
        ::waitpid(figlio, &stato, 0);
        std::ifstream in(file, std::ios::binary);
        std::ostringstream letto;
        letto << in.rdbuf();
        ASSERT_TRUE(letto.str() == testi[0] || letto.str() == testi[1]) << "dopo l'uccisione " << k;
        (letto.str() == testi[0] ? vecchie : nuove) += 1;
        ASSERT_TRUE(fileDaScrivere.leggibile(letto.str()));
    }
    ::munmap(scritte, sizeof(std::atomic<int>));
    // The kills fell on both sides of completed writes.
    EXPECT_GT(vecchie, 0);
    EXPECT_GT(nuove, 0);
    // Whatever the last kill left beside the file goes with the next write.
    ASSERT_FALSE(disco.scrivi(file, testi[0]));
    EXPECT_EQ(disco.elenco(cartella), std::vector<std::filesystem::path>{file});
    std::filesystem::remove_all(cartella);
}

// The first start's copy of the installed settings file, killed at random moments: the copy is
// there whole or not at all, never an empty or a short file.
TEST(SicurezzaCopia, UccisaMentreCopiaLasciaLaCopiaInteraONiente) {
    const std::filesystem::path cartella =
        std::filesystem::temp_directory_path() / ("tressette-copie-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cartella);
    const std::filesystem::path installato = cartella / "share" / kNomeFileConfigurazione;
    const std::filesystem::path copia = cartella / "home" / kNomeFileConfigurazione;
    ArchivioSuDisco disco;
    // Large enough for a kill to fall inside the copy's write.
    std::string testo = testoConfigurazione(versione(0));
    while (testo.size() < 1 << 20) testo += testo;
    ASSERT_FALSE(disco.scrivi(installato, testo));

    std::mt19937 caso(20261214);
    constexpr int kUccisioni = 60;
    for (int k = 0; k < kUccisioni; ++k) {
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            for (;;) {
                disco.elimina(copia);
                disco.copia(installato, copia);
            }
        }
        ::usleep(std::uniform_int_distribution<int>(200, 20000)(caso));
        ::kill(figlio, SIGKILL);
        int stato = 0;
        ::waitpid(figlio, &stato, 0);
        const std::optional<std::string> letto = disco.leggi(copia);
        if (letto) {
            ASSERT_TRUE(*letto == testo)
                << "dopo l'uccisione " << k << ": " << letto->size() << " byte su " << testo.size();
        }
    }
    // The next copy leaves nothing beside it.
    disco.elimina(copia);
    ASSERT_FALSE(disco.copia(installato, copia));
    EXPECT_EQ(disco.elenco(copia.parent_path()), std::vector<std::filesystem::path>{copia});
    std::filesystem::remove_all(cartella);
}

INSTANTIATE_TEST_SUITE_P(
    File, SicurezzaScrittura,
    testing::Values(CasoFile{"config.qdt", [](int n) { return testoConfigurazione(versione(n)); },
                             [](const std::string& t) {
                                 Stato s;
                                 leggiTestoConfigurazione(t, s);
                                 return true;
                             }},
                    CasoFile{"partita.qdt", partita,
                             [](const std::string& t) {
                                 leggiTestoPartita(t);
                                 return true;
                             }},
                    CasoFile{"statistiche.qdt", registro,
                             [](const std::string& t) {
                                 leggiTestoRegistro(t);
                                 return true;
                             }}),
    [](const auto& info) {
        std::string nome = info.param.nome;
        nome[nome.find('.')] = '_';
        return nome;
    });

}  // namespace
}  // namespace tressette
