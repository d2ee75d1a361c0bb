// SPDX-License-Identifier: GPL-3.0-or-later
// A name as the game keeps it: one rule for the editor, the settings file and the match file,
// counting characters as a reader sees them, never cutting one in two.
#include "rules/player_names.h"

#include <gtest/gtest.h>

#include "rules/utf8.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

struct CasoNome {
    const char* nome;
    std::string scritto, tenuto;
    size_t caratteri;  // of the name kept
};

std::string ripeti(std::string_view pezzo, int volte) {
    std::string t;
    for (int i = 0; i < volte; ++i) t += pezzo;
    return t;
}

class NomeAmmesso : public testing::TestWithParam<CasoNome> {};

TEST_P(NomeAmmesso, ComeLoTieneIlGioco) {
    const CasoNome& c = GetParam();
    const std::string nome = nomeAmmesso(c.scritto);
    EXPECT_EQ(nome, c.tenuto);
    EXPECT_EQ(caratteri(nome).size(), c.caratteri);
    EXPECT_LE(caratteri(nome).size(), kLunghezzaNome);
    EXPECT_LE(nome.size(), kByteNomeMassimi);
    // What is kept is kept again unchanged: a saved name reads back as it was.
    EXPECT_EQ(nomeAmmesso(nome), nome);
    // Never a byte that is not UTF-8, nor a control.
    for (size_t i = 0; i < nome.size();) {
        const PuntoDiCodice pc = puntoDiCodice(nome, i);
        ASSERT_TRUE(pc.valido) << i;
        EXPECT_NE(rottura(pc.valore), Rottura::Controllo);
        i += pc.lunghezza;
    }
}

const std::string kEmoji = "\U0001F600";                   // 😀
const std::string kPolliceScuro = "\U0001F44D\U0001F3FD";  // 👍🏽
const std::string kBandiera = "\U0001F1EE\U0001F1F9";      // 🇮🇹
const std::string kFamiglia = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
const std::string kEAcuta = "e\u0301";  // é as e and its accent

INSTANTIATE_TEST_SUITE_P(
    Nomi, NomeAmmesso,
    testing::Values(
        CasoNome{"Semplice", "Anna", "Anna", 4}, CasoNome{"SpaziInTesta", "  Bea", "Bea", 3},
        CasoNome{"Virgola", "Ci,ro", "Ciro", 4}, CasoNome{"Lungo", "Lunghissimo", "Lunghis", 7},
        CasoNome{"DiecimilaLettere", std::string(10000, 'a'), "aaaaaaa", 7},
        CasoNome{"Tabulazione", "Tu\tX", "TuX", 3},
        CasoNome{"ControlloUno", "\x01Zoë\x7f", "Zoë", 3}, CasoNome{"FineRiga", "a\r\nb", "ab", 2},
        CasoNome{"Accenti", "Àèìòùéç", "Àèìòùéç", 7},
        CasoNome{"DiciassetteEmoji", ripeti(kEmoji, 17), ripeti(kEmoji, 7), 7},
        // The box once kept 😀👍🏽 and half of the next emoji.
        CasoNome{"EmojiConTono", kEmoji + ripeti(kPolliceScuro, 8),
                 kEmoji + ripeti(kPolliceScuro, 6), 7},
        CasoNome{"Misti", kEmoji + kPolliceScuro + kBandiera + kFamiglia + kEAcuta + "xyz",
                 kEmoji + kPolliceScuro + kBandiera + kFamiglia + kEAcuta + "xy", 7},
        CasoNome{"Famiglie", ripeti(kFamiglia, 8), ripeti(kFamiglia, 7), 7},
        CasoNome{"Hangul", "\uD55C\u1100\u1161\u11A8", "\uD55C\u1100\u1161\u11A8", 2},
        // A byte that is not UTF-8 shows as the window shows it, never joining what follows.
        CasoNome{"ByteNonUtf8", "Niccol\xF2", "Niccol\uFFFD", 7},
        CasoNome{"SequenzaTroncata",
                 "\xE0"
                 "ab\xC3\r",
                 "\uFFFDab\uFFFD", 4},
        // A character too long for the file's room goes whole, with what follows.
        CasoNome{"CarattereEnorme", "ab" + std::string("c") + ripeti("\u0301", 200), "ab", 2},
        CasoNome{"Vuoto", "", "", 0}, CasoNome{"SoloSpazi", "   ", "", 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// Characters as a reader counts them, for the seat labels written a letter at a time.
TEST(Caratteri, UnaLetteraPerCarattere) {
    EXPECT_EQ(
        caratteri(kEmoji + kPolliceScuro + "a" + kBandiera + kBandiera + kEAcuta),
        (std::vector<std::string>{kEmoji, kPolliceScuro, "a", kBandiera, kBandiera, kEAcuta}));
    EXPECT_EQ(caratteri("a\r\nb"), (std::vector<std::string>{"a", "\r\n", "b"}));
    // Two joined emoji are one character; a joiner after a letter joins nothing.
    EXPECT_EQ(caratteri(kFamiglia).size(), 1u);
    EXPECT_EQ(caratteri("a\u200Db").size(), 2u);
    EXPECT_EQ(caratteri("\xF0\x9F").size(), 2u);  // an emoji cut short: two stray bytes
}

}  // namespace
}  // namespace tressette
