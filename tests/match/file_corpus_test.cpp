// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/match_check.h"
#include "fuzz/record_check.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

// Each fuzzed reader's corpus (whole files, damaged ones, and what its fuzzer kept), and the
// reader's promise for one text: 0 read, 1 refused, 2 broken.
struct CasoCorpus {
    const char* nome;
    const char* cartella;
    int (*controllo)(std::string_view testo);
};

class Corpus : public testing::TestWithParam<CasoCorpus> {};

// Every file of the corpus is read or refused as its reader promises, whether or not it carries
// a correct end line.
TEST_P(Corpus, OgniFileLettoORifiutato) {
    const std::filesystem::path cartella =
        std::filesystem::path(TRESSETTE_SOURCE_DIR) / GetParam().cartella;
    int letti = 0, rifiutati = 0;
    for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
        std::ifstream in(voce.path(), std::ios::binary);
        std::ostringstream testo;
        testo << in.rdbuf();
        for (const std::string& t : {testo.str(), conRigaFinale(testo.str())}) {
            const int esito = GetParam().controllo(t);
            EXPECT_NE(esito, 2) << voce.path();
            (esito == 0 ? letti : rifiutati) += 1;
        }
    }
    EXPECT_GT(letti, 0);
    EXPECT_GT(rifiutati, 0);
}

INSTANTIATE_TEST_SUITE_P(
    File, Corpus,
    testing::Values(
        CasoCorpus{"Partita", "tests/match/corpus",
                   [](std::string_view t) { return static_cast<int>(controlloPartita(t)); }},
        CasoCorpus{"Statistiche", "tests/record/corpus",
                   [](std::string_view t) { return static_cast<int>(controlloRegistro(t)); }}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette
