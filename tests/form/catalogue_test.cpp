// SPDX-License-Identifier: GPL-3.0-or-later
// The two catalogues: every text exists in both, with the same parts to fill in, and the Italian
// one holds the game's own texts byte for byte (kept as reference text; with
// TRESSETTE_SCRIVI_RIFERIMENTI set the reference is written instead of compared).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "form/catalogue.h"
#include "form/texts.h"
#include "form/window_form.h"
#include "platform/headless/headless_platform.h"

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

// Alt and a letter opens one menu of the bar: no two menus of the bar share their letter.
TEST(Catalogo, OgniMenuDellaBarraHaUnaLetteraSua) {
    const MisureFisse misure;
    for (Lingua lingua : {Lingua::Italiano, Lingua::English}) {
        const FinestraDelGioco f(misure, lingua);
        std::set<char> lettere;
        for (const VoceMenu& v : f.menu().voci()) {
            if (v.genitore != -1) continue;
            const size_t e = v.caption.find('&');
            ASSERT_NE(e, std::string::npos) << v.caption;
            const char lettera = static_cast<char>(std::tolower(v.caption[e + 1]));
            EXPECT_TRUE(lettere.insert(lettera).second) << v.caption;
        }
    }
}

}  // namespace
}  // namespace tressette
