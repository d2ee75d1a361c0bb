// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/line_reader.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Exercises LettoreRighe, which reads a text line by line, and numeroIntero, the strict number
// check. A caller opens a line with riga, with or without a key, takes its values from left to
// right with parola, numero or resto, and closes it with fineRiga, which refuses leftovers. The
// reader keeps the number of the current line, and ErroreDiRiga carries it out when something is
// wrong. The tests cover a good reading, the looser line ends of FineDelleRighe::libera, and a
// table of faults with the line each must name.
TRESSETTE_CASI_PER_NOME

TEST(LettoreRighe, LeggeRigheValoriERestoInOrdine) {
    const std::string testo = "punto mani\nnome 2 Anna Maria\nmazzo 0 7 40\nlibera riga\n";
    LettoreRighe l(testo);
    l.riga("punto");
    EXPECT_EQ(l.parola(), "mani");
    l.fineRiga();
    l.riga("nome");
    EXPECT_EQ(l.numero(1, 4), 2u);
    // resto takes everything left on the line, inner spaces included, where parola would take a
    // single word; fineRiga then finds nothing over.
    EXPECT_EQ(l.resto(), "Anna Maria");
    l.fineRiga();
    l.riga("mazzo");
    EXPECT_EQ(l.numero<int>(0, 40), 0);
    EXPECT_EQ(l.numero<uint8_t>(0, 40), 7);
    EXPECT_EQ(l.numero(0, 40), 40u);
    l.fineRiga();
    // The number of the last line opened, not of the next one: three are read and the fourth still
    // waits.
    EXPECT_EQ(l.numeroRiga(), 3);
    EXPECT_FALSE(l.finito());
    // Without a key the whole line comes back as it stands, spaces and all.
    EXPECT_EQ(l.riga(), "libera riga");
    EXPECT_TRUE(l.finito());
    // With every line read, the amount consumed is the whole text, the final newline included.
    EXPECT_EQ(l.letti(testo), testo.size());
}

// A file a person may also write: CR LF or a newline alone, the last line perhaps without its
// end; a CR inside a line stays. Past the end nothing is read, and the count goes on.
TEST(LettoreRighe, RigheLibere) {
    LettoreRighe l(" 3 \r\nTu\n\r\na\rb\r\nn 7", FineDelleRighe::libera);
    EXPECT_EQ(l.riga(), " 3 ");
    EXPECT_EQ(l.rigaSeCe(), "Tu");
    EXPECT_EQ(l.riga(), "");
    EXPECT_EQ(l.riga(), "a\rb");
    l.riga("n");
    // Both limits belong to the range, so 7 to 7 admits exactly one value.
    EXPECT_EQ(l.numero(7, 7), 7u);
    l.fineRiga();
    EXPECT_TRUE(l.finito());
    EXPECT_EQ(l.rigaSeCe(), std::nullopt);
    EXPECT_EQ(l.rigaSeCe(), std::nullopt);
    // The text has five lines; the two vain calls of rigaSeCe count as the sixth and seventh, and
    // the riga below fails on the eighth.
    EXPECT_EQ(l.numeroRiga(), 7);
    try {
        l.riga();
        FAIL() << "read";
    } catch (const ErroreDiRiga& e) {
        EXPECT_EQ(e.riga(), 8);
    }
}

// Each fault stops the reading with the line it lies on.
struct CasoGuasto {
    const char* nome;
    const char* testo;
    int riga;
    // A plain function pointer, so the lambdas in the tables can capture nothing and work only on
    // the reader they are given.
    void (*leggi)(LettoreRighe& l);
};

class RigheGuaste : public testing::TestWithParam<CasoGuasto> {};

TEST_P(RigheGuaste, RifiutateAllaLoroRiga) {
    const CasoGuasto& c = GetParam();
    LettoreRighe l(c.testo);
    try {
        c.leggi(l);
        // FAIL returns from the test without throwing, so the catch below does not swallow it.
        FAIL() << "read";
    } catch (const ErroreDiRiga& e) {
        EXPECT_EQ(e.riga(), c.riga) << e.what();
    }
}

void unNumero(LettoreRighe& l) {
    l.riga("a");
    l.riga("n");
    l.numero(1, 100);
}

// The edges lie one step outside what is allowed: 0 and 101 for a range of 1 to 100, and
// 18446744073709551616, which is 2^64 and no longer fits in 64 bits. A key must match as a whole
// word, so "nn" is not taken for "n", and a line that is missing is reported at the number it
// would have had.
INSTANTIATE_TEST_SUITE_P(Righe, RigheGuaste,
                         testing::Values(CasoGuasto{"ZeroInTesta", "a\nn 07\n", 2, unNumero},
                                         CasoGuasto{"ConSegno", "a\nn +7\n", 2, unNumero},
                                         CasoGuasto{"Negativo", "a\nn -7\n", 2, unNumero},
                                         CasoGuasto{"FuoriIntervallo", "a\nn 101\n", 2, unNumero},
                                         CasoGuasto{"SottoIlMinimo", "a\nn 0\n", 2, unNumero},
                                         CasoGuasto{"OltreSessantaquattroBit",
                                                    "a\nn 18446744073709551616\n", 2, unNumero},
                                         CasoGuasto{"ConLettere", "a\nn 7x\n", 2, unNumero},
                                         CasoGuasto{"DueSpazi", "a\nn  7\n", 2, unNumero},
                                         CasoGuasto{"ValoreMancante", "a\nn\n", 2, unNumero},
                                         CasoGuasto{"RigaMancante", "a\n", 2, unNumero},
                                         CasoGuasto{"RigaSenzaFine", "a\nn 7", 2, unNumero},
                                         CasoGuasto{"ChiaveDiversa", "a\nm 7\n", 2, unNumero},
                                         CasoGuasto{"ChiaveSoloComeInizio", "a\nnn 7\n", 2,
                                                    unNumero},
                                         CasoGuasto{"ValoriInPiu", "a 1\n", 1,
                                                    [](LettoreRighe& l) {
                                                        l.riga("a");
                                                        // riga accepts the line by its key alone; the value
                                                        // nobody took is noticed only here.
                                                        l.fineRiga();
                                                    }},
                                         CasoGuasto{"RestoMancante", "a\n", 1,
                                                    [](LettoreRighe& l) {
                                                        l.riga("a");
                                                        l.resto();
                                                    }},
                                         CasoGuasto{"ErroreDelChiamante", "a\nb\n", 2,
                                                    [](LettoreRighe& l) {
                                                        l.riga("a");
                                                        l.riga("b");
                                                        // Lets a caller refuse values that read well but do
                                                        // not agree, at the line last opened.
                                                        l.errore("incoerente");
                                                    }}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The program's own files: a CR is part of its line, and a line must end.
INSTANTIATE_TEST_SUITE_P(ACapo, RigheGuaste,
                         testing::Values(CasoGuasto{"ConRitorno", "a\nn 7\r\n", 2, unNumero},
                                         CasoGuasto{"SeCeSenzaFine", "a", 1,
                                                    [](LettoreRighe& l) { l.rigaSeCe(); }}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Each value has one accepted spelling: no sign, space, point or leading zero, with "0" itself
// allowed. UINT64_MAX is the largest that passes, and a refusal is a false result, not an
// exception.
TEST(LettoreRighe, NumeroInteroComeLoLeggeIlLettore) {
    uint64_t n = 0;
    EXPECT_TRUE(numeroIntero("0", n));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(numeroIntero("18446744073709551615", n));
    EXPECT_EQ(n, UINT64_MAX);
    for (const char* v : {"", "00", "01", "+1", "-1", " 1", "1 ", "1.0"})
        EXPECT_FALSE(numeroIntero(v, n)) << v;
}

}  // namespace
}  // namespace tressette
