// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/line_reader.h"
#include "support/case_names.h"

namespace tressette {
namespace {

TRESSETTE_CASI_PER_NOME

TEST(LettoreRighe, LeggeRigheValoriERestoInOrdine) {
    const std::string testo = "punto mani\nnome 2 Anna Maria\nmazzo 0 7 40\nlibera riga\n";
    LettoreRighe l(testo);
    l.riga("punto");
    EXPECT_EQ(l.parola(), "mani");
    l.fineRiga();
    l.riga("nome");
    EXPECT_EQ(l.numero(1, 4), 2u);
    EXPECT_EQ(l.resto(), "Anna Maria");
    l.fineRiga();
    l.riga("mazzo");
    EXPECT_EQ(l.numero<int>(0, 40), 0);
    EXPECT_EQ(l.numero<uint8_t>(0, 40), 7);
    EXPECT_EQ(l.numero(0, 40), 40u);
    l.fineRiga();
    EXPECT_EQ(l.numeroRiga(), 3);
    EXPECT_FALSE(l.finito());
    EXPECT_EQ(l.riga(), "libera riga");
    EXPECT_TRUE(l.finito());
    EXPECT_EQ(l.letti(testo), testo.size());
}

// Each fault stops the reading with the line it lies on.
struct CasoGuasto {
    const char* nome;
    const char* testo;
    int riga;
    void (*leggi)(LettoreRighe& l);
};

class RigheGuaste : public testing::TestWithParam<CasoGuasto> {};

TEST_P(RigheGuaste, RifiutateAllaLoroRiga) {
    const CasoGuasto& c = GetParam();
    LettoreRighe l(c.testo);
    try {
        c.leggi(l);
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
                                                        l.errore("incoerente");
                                                    }}),
                         [](const auto& info) { return std::string(info.param.nome); });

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
