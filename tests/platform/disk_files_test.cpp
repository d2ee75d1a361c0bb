// SPDX-License-Identifier: GPL-3.0-or-later
// Files on disk: written whole or not at all, read back, nothing left beside them, and failures
// reported with their cause.
#include "platform/disk_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace tressette {
namespace {

constexpr uid_t kNessuno = 65534;  // the user and group "nobody"

class FileSuDisco : public ::testing::Test {
  protected:
    void SetUp() override {
        cartella_ = std::filesystem::temp_directory_path() /
                    ("tressette-disco-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(cartella_);
        std::filesystem::create_directories(cartella_);
    }
    void TearDown() override {
        std::filesystem::permissions(cartella_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(cartella_);
    }
    // What a write killed half-way leaves beside the file.
    void residuo(const std::filesystem::path& file) {
        std::ofstream(file.string() + kSuffissoNuovo, std::ios::binary) << "tron";
    }
    std::filesystem::path cartella_;
    ArchivioSuDisco disco_;
};

TEST_F(FileSuDisco, ScriveSostituendoSenzaResidui) {
    const std::filesystem::path file = cartella_ / "config.qdt";
    EXPECT_FALSE(disco_.scrivi(file, "primo"));
    residuo(file);
    EXPECT_FALSE(disco_.scrivi(file, "secondo"));
    EXPECT_EQ(disco_.leggi(file), "secondo");
    // Only the file is left in the folder: the leftover of a killed write went with the next
    // write of the file.
    EXPECT_EQ(disco_.elenco(cartella_), std::vector<std::filesystem::path>{file});
    // Removing a file takes a leftover of its writes with it.
    residuo(file);
    disco_.elimina(file);
    EXPECT_TRUE(disco_.elenco(cartella_).empty());
}

TEST_F(FileSuDisco, ErroriDiLetturaEScritturaConLaLoroCausa) {
    EXPECT_FALSE(disco_.leggi(cartella_ / "manca.qdt").has_value());
    EXPECT_FALSE(disco_.leggi(cartella_).has_value());  // a folder is no file
    // The settings folder is created at the first write, as on a first start.
    EXPECT_FALSE(disco_.scrivi(cartella_ / "home" / ".config" / "config.qdt", "x"));
    EXPECT_EQ(disco_.leggi(cartella_ / "home" / ".config" / "config.qdt"), "x");
    // A folder that cannot be made: a file is in its way.
    disco_.scrivi(cartella_ / "file", "x");
    EXPECT_EQ(disco_.scrivi(cartella_ / "file" / "config.qdt", "x").causa, Causa::Altra);
    // A folder that may not be written is named as such, whether the file goes in it or in a
    // folder still to be made in it (a first start with ~/.config read-only).
    const auto permessoNegato = [&] {
        return disco_.scrivi(cartella_ / "config.qdt", "x").causa == Causa::PermessoNegato &&
               disco_.scrivi(cartella_ / "tressette" / "config.qdt", "x").causa ==
                   Causa::PermessoNegato &&
               disco_.copia(cartella_ / "file", cartella_ / "tressette" / "config.qdt").causa ==
                   Causa::PermessoNegato;
    };
    if (::geteuid() == 0) {
        // Root writes anywhere: a child process that is nobody tries instead.
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            const bool nessuno = ::setgid(kNessuno) == 0 && ::setuid(kNessuno) == 0;
            ::_exit(nessuno && permessoNegato() ? 0 : 1);
        }
        int stato = 0;
        ::waitpid(figlio, &stato, 0);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    } else {
        std::filesystem::permissions(
            cartella_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_TRUE(permessoNegato());
        std::filesystem::permissions(cartella_, std::filesystem::perms::owner_all);
    }
}

TEST(CausaDegliErrori, DalNumeroDelSistema) {
    const std::pair<int, Causa> casi[] = {{0, Causa::Nessuna},
                                          {EACCES, Causa::PermessoNegato},
                                          {EPERM, Causa::PermessoNegato},
                                          {EROFS, Causa::PermessoNegato},
                                          {ENOSPC, Causa::SpazioEsaurito},
                                          {EDQUOT, Causa::SpazioEsaurito},
                                          {ENOENT, Causa::FileMancante},
                                          {EIO, Causa::Altra}};
    for (const auto& [numero, causa] : casi) {
        EXPECT_EQ(erroreDiSistema(numero).causa, causa) << numero;
        EXPECT_EQ(erroreDiSistema(numero).codice, numero);
    }
}

TEST_F(FileSuDisco, RinominaECopiaMaiSopraUnAltroFile) {
    const std::filesystem::path a = cartella_ / "a", b = cartella_ / "b";
    ASSERT_FALSE(disco_.scrivi(a, "A"));
    ASSERT_FALSE(disco_.scrivi(b, "B"));
    EXPECT_FALSE(disco_.rinomina(a, b));
    EXPECT_TRUE(disco_.copia(a, b));
    EXPECT_EQ(disco_.leggi(b), "B");
    EXPECT_FALSE(disco_.copia(a, cartella_ / "sotto" / "c"));
    EXPECT_EQ(disco_.leggi(cartella_ / "sotto" / "c"), "A");
    EXPECT_EQ(disco_.copia(cartella_ / "manca", cartella_ / "d").causa, Causa::FileMancante);
    EXPECT_FALSE(disco_.esiste(cartella_ / "d"));
    EXPECT_TRUE(disco_.rinomina(a, cartella_ / "d"));
    EXPECT_FALSE(disco_.esiste(a));
    // Nothing is left beside the copies.
    EXPECT_EQ(disco_.elenco(cartella_ / "sotto"),
              std::vector<std::filesystem::path>{cartella_ / "sotto" / "c"});
}

}  // namespace
}  // namespace tressette
