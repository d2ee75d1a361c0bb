// SPDX-License-Identifier: GPL-3.0-or-later
// The two catalogues: every text exists in both, with the same parts to fill in, and the Italian
// one holds the game's own texts byte for byte (kept as reference text; with
// TRESSETTE_SCRIVI_RIFERIMENTI set the reference is written instead of compared).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "form/catalogue.h"
#include "form/texts.h"

namespace tressette {
namespace {

const std::filesystem::path kRiferimento =
    std::filesystem::path(TRESSETTE_SOURCE_DIR) / "tests/data/texts/italiano.txt";

std::multiset<std::string> segnaposti(const std::string& t) {
    std::multiset<std::string> out;
    for (size_t i = t.find('%'); i != std::string::npos; i = t.find('%', i + 1))
        if (i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9') out.insert(t.substr(i, 2));
    return out;
}

TEST(Catalogo, OgniTestoInEntrambeLeLingueConGliStessiSegnaposti) {
    const auto& it = catalogoItaliano();
    const auto& en = catalogoInglese();
    for (int k = 0; k < kTesti; ++k) {
        SCOPED_TRACE("testo numero " + std::to_string(k));
        EXPECT_FALSE(it[k].empty());
        EXPECT_FALSE(en[k].empty());
        EXPECT_EQ(segnaposti(it[k]), segnaposti(en[k]));
    }
}

TEST(Catalogo, ComponiMetteLePartiAlLoroPosto) {
    EXPECT_EQ(componi("%2 di %1, %3%", {"Coppe", "Asso", "!"}), "Asso di Coppe, !%");
    EXPECT_EQ(componi("riga %1 e %4", {"7"}), "riga 7 e %4");  // a part not given stays as is
}

// One text a line, in the catalogue's order, with line breaks written as \r and \n: a text
// added shows as a line added.
std::string comeRiferimento(const std::array<std::string, kTesti>& catalogo) {
    std::string out;
    for (int k = 0; k < kTesti; ++k) {
        for (char c : catalogo[k]) {
            if (c == '\r')
                out += "\\r";
            else if (c == '\n')
                out += "\\n";
            else if (c == '\\')
                out += "\\\\";
            else
                out += c;
        }
        out += '\n';
    }
    return out;
}

TEST(Catalogo, LItalianoHaITestiDelGiocoParolaPerParola) {
    const std::string testo = comeRiferimento(catalogoItaliano());
    if (std::getenv("TRESSETTE_SCRIVI_RIFERIMENTI")) {
        std::ofstream(kRiferimento, std::ios::binary) << testo;
        return;
    }
    std::ifstream in(kRiferimento, std::ios::binary);
    const std::string atteso{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(testo, atteso);
}

}  // namespace
}  // namespace tressette
