// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/settings_check.h"

namespace tressette {
namespace {

// Every file of the fuzzer's corpus (valid and damaged settings files, and what the fuzzer
// found) is read or refused as the reader promises.
TEST(CorpusConfigurazione, OgniFileLettoORifiutato) {
    const std::filesystem::path cartella =
        std::filesystem::path(TRESSETTE_SOURCE_DIR) / "tests/settings/corpus";
    int letti = 0, rifiutati = 0;
    for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
        std::ifstream in(voce.path(), std::ios::binary);
        std::ostringstream testo;
        testo << in.rdbuf();
        const EsitoLettura esito = controlloConfigurazione(testo.str());
        EXPECT_NE(esito, EsitoLettura::Violazione) << voce.path();
        (esito == EsitoLettura::Letto ? letti : rifiutati) += 1;
    }
    // The corpus holds both kinds.
    EXPECT_GT(letti, 0);
    EXPECT_GT(rifiutati, 0);
}

}  // namespace
}  // namespace tressette
