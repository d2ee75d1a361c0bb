// SPDX-License-Identifier: GPL-3.0-or-later
// Files on disk: written whole or not at all, read back, and failures reported.
#include "platform/disk_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tressette {
namespace {

// Runs the disk store on a real temporary folder, made afresh before each test and deleted after
// it. The folder's name joins the process id and the test's name, so tests running in parallel do
// not share one. In the checks, an empty string from a write means success and other text means
// failure, while a read gives no value when it fails.
class FileSuDisco : public ::testing::Test {
  protected:
    void SetUp() override {
        cartella_ = std::filesystem::temp_directory_path() /
                    ("tressette-disco-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, and its files would upset
        // the folder listing.
        std::filesystem::remove_all(cartella_);
        std::filesystem::create_directories(cartella_);
    }
    void TearDown() override {
        // Entries cannot be removed from a folder without write permission, so it is given back in
        // case a test stopped while the folder was read-only.
        std::filesystem::permissions(cartella_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(cartella_);
    }
    std::filesystem::path cartella_;
    ArchivioSuDisco disco_;
};

TEST_F(FileSuDisco, ScriveSostituendoSenzaResidui) {
    const std::filesystem::path file = cartella_ / "config.qdt";
    EXPECT_EQ(disco_.scrivi(file, "primo"), "");
    EXPECT_EQ(disco_.scrivi(file, "secondo"), "");
    EXPECT_EQ(disco_.leggi(file), "secondo");
    // Only the file is left in the folder.
    EXPECT_EQ(disco_.elenco(cartella_), std::vector<std::filesystem::path>{file});
}

TEST_F(FileSuDisco, ErroriDiLetturaEScrittura) {
    EXPECT_FALSE(disco_.leggi(cartella_ / "manca.qdt").has_value());
    EXPECT_FALSE(disco_.leggi(cartella_).has_value());  // a folder is no file
    if (::geteuid() != 0) {                             // root writes anywhere
        // Without the write bit the folder can still be entered and listed, but no file can be
        // created in it.
        std::filesystem::permissions(
            cartella_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_NE(disco_.scrivi(cartella_ / "config.qdt", "x"), "");
        std::filesystem::permissions(cartella_, std::filesystem::perms::owner_all);
    }
    // A write does not create missing parent folders, unlike the copy into "sotto" in the next
    // test.
    EXPECT_NE(disco_.scrivi(cartella_ / "non" / "esiste" / "config.qdt", "x"), "");
}

TEST_F(FileSuDisco, RinominaECopiaMaiSopraUnAltroFile) {
    const std::filesystem::path a = cartella_ / "a", b = cartella_ / "b";
    ASSERT_EQ(disco_.scrivi(a, "A"), "");
    ASSERT_EQ(disco_.scrivi(b, "B"), "");
    // Both calls must refuse because b exists. They must also leave a in place, since the later
    // copy and rename start from it.
    EXPECT_FALSE(disco_.rinomina(a, b));
    EXPECT_FALSE(disco_.copia(a, b));
    EXPECT_EQ(disco_.leggi(b), "B");
    EXPECT_TRUE(disco_.copia(a, cartella_ / "sotto" / "c"));
    EXPECT_EQ(disco_.leggi(cartella_ / "sotto" / "c"), "A");
    EXPECT_TRUE(disco_.rinomina(a, cartella_ / "d"));
    EXPECT_FALSE(disco_.esiste(a));
}

}  // namespace
}  // namespace tressette
