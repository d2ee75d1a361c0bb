// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file is: in the program's folder when the platform keeps the settings
// there, else in the settings folder, which starts with a copy of the installed file and keeps
// the person's own copy; an empty file there (which no write leaves) is replaced by the copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/disk_files.h"
#include "settings/settings_location.h"

namespace tressette {
namespace {

struct Caso {
    const char* nome;
    bool cartellaDelProgramma;  // the settings folder is the program's own
    const char* installato;     // the program's config.qdt, or nullptr: none
    const char* dellUtente;     // already in the settings folder, or nullptr: none
    const char* atteso;         // the file found, or nullptr: none (its reading reports it)
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class PosizioneConfigurazione : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override {
        radice_ = std::filesystem::temp_directory_path() /
                  ("tressette-posizione-" + std::to_string(::getpid()) + "-" + GetParam().nome);
        std::filesystem::remove_all(radice_);
        programma_ = radice_ / "share" / "games" / "tressette";
        // Two levels that do not exist yet, as ~/.config/tressette on a first start.
        utente_ = radice_ / "home" / ".config" / "tressette";
        std::filesystem::create_directories(programma_);
    }
    void TearDown() override { std::filesystem::remove_all(radice_); }

    static void scrivi(const std::filesystem::path& file, const char* testo) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << testo;
    }
    static std::string leggi(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path radice_, programma_, utente_;
};

TEST_P(PosizioneConfigurazione, TrovaIlFileGiusto) {
    const Caso& c = GetParam();
    if (c.installato) scrivi(programma_ / kNomeFileConfigurazione, c.installato);
    if (c.dellUtente) scrivi(utente_ / kNomeFileConfigurazione, c.dellUtente);
    const std::filesystem::path cartella = c.cartellaDelProgramma ? programma_ : utente_;

    ArchivioSuDisco disco;
    const std::filesystem::path file = trovoFileConfigurazione(cartella);
    EXPECT_FALSE(copioFileInstallato(disco, programma_, file));

    EXPECT_EQ(file, cartella / kNomeFileConfigurazione);
    if (c.atteso) {
        EXPECT_EQ(leggi(file), c.atteso);
    } else {
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The installed file is only ever read.
    if (c.installato) {
        EXPECT_EQ(leggi(programma_ / kNomeFileConfigurazione), c.installato);
    }
    if (c.cartellaDelProgramma) {
        EXPECT_FALSE(std::filesystem::exists(radice_ / "home"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PosizioneConfigurazione,
    ::testing::Values(Caso{"NellaCartellaDelProgramma", true, "installato", nullptr, "installato"},
                      Caso{"PrimoAvvioCopiaLInstallato", false, "installato", nullptr,
                           "installato"},
                      Caso{"LaCopiaDellUtenteResta", false, "installato", "mio", "mio"},
                      Caso{"UnaCopiaVuotaSiRifa", false, "installato", "", "installato"},
                      Caso{"SenzaFileInstallato", false, nullptr, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette
