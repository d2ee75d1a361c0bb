// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/declarations.h"
#include "score/declaration_lines.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Checks which declarations a dealt hand is worth and how they are worded. The table test builds a
// full hand for seat 2, lets esamino_accuso write points and declarations into the Stato, then has
// righeAccuso turn that same state into text, so the examination must come first. The other test
// runs the examination twice on one Stato, to see that the seats at the table and the rule book's
// switch are respected.
TRESSETTE_CASI_PER_NOME

constexpr int D = 1, C = 2, B = 3, S = 4;

struct CasoAccuso {
    const char* nome;
    std::vector<uint8_t> carte;  // seat 2's hand; filled up with low cards
    int punti;
    // In the order righeAccuso gives them, since the lines are compared by position.
    std::vector<std::string> righe;  // without the padding
};

class EsaminoAccuso : public ::testing::TestWithParam<CasoAccuso> {};

TEST_P(EsaminoAccuso, PuntiERighe) {
    const CasoAccuso& c = GetParam();
    Stato s;
    riempiTabelleFisse(s);
    std::vector<uint8_t> mano = c.carte;
    // Fill the hand with 4s..7s not otherwise used.
    for (int v = 4; v <= 7 && mano.size() < 10; ++v)
        for (int seme = 1; seme <= 4 && mano.size() < 10; ++seme) mano.push_back(codice(seme, v));
    for (int n = 1; n <= 10; ++n) s.Mani[2][n] = mano[n - 1];
    // A played card still counts: the hands are examined as dealt.
    s.Mani[2][1] += kGiocata;
    esamino_accuso(s);
    EXPECT_EQ(s.Punti_Accuso[2], c.punti);
    for (int posto : {1, 3, 4}) EXPECT_EQ(s.Punti_Accuso[posto], 0);
    const std::vector<std::string> righe = righeAccuso(s, 2);
    // Stops here on a different count, as the loop below indexes both lists with the same i.
    ASSERT_EQ(righe.size(), c.righe.size());
    for (size_t i = 0; i < righe.size(); ++i) {
        // Each line is filled with spaces to 34 characters: the expected text must open it, and
        // nothing but spaces may follow.
        EXPECT_EQ(righe[i].size(), 34u);
        EXPECT_EQ(righe[i].substr(0, c.righe[i].size()), c.righe[i]);
        EXPECT_EQ(righe[i].find_first_not_of(' ', c.righe[i].size()), std::string::npos);
    }
}

// Three of a rank or a Napoletana give 3 points, four of a rank 4. TreNapoletane has three of each
// rank and three Napoletane, 9 + 9 = 18; QuattroDueENapoletana has 4 + 3 = 7, its due di Coppe
// counting in both.
INSTANTIATE_TEST_SUITE_P(
    Mani, EsaminoAccuso,
    ::testing::Values(CasoAccuso{"QuattroAssi",
                                 {codice(D, 1), codice(C, 1), codice(B, 1), codice(S, 1)},
                                 4,
                                 {"Quattro assi"}},
                      CasoAccuso{
                          "TreNapoletane",
                          {codice(D, 1), codice(D, 2), codice(D, 3), codice(C, 1), codice(C, 2),
                           codice(C, 3), codice(S, 1), codice(S, 2), codice(S, 3)},
                          18,
                          {"Buongioco di assi (-Bastoni)", "Napoletana a Denari",
                           "Buongioco di due (-Bastoni)", "Napoletana a Coppe",
                           "Buongioco di tre (-Bastoni)", "Napoletana a Spade"}},
                      CasoAccuso{"QuattroDueENapoletana",
                                 {codice(D, 2), codice(C, 2), codice(B, 2), codice(S, 2),
                                  codice(C, 1), codice(C, 3)},
                                 7,
                                 {"Quattro due", "Napoletana a Coppe"}},
                      CasoAccuso{"TreDueSenzaSpade",
                                 {codice(D, 2), codice(C, 2), codice(B, 2)},
                                 3,
                                 {"Buongioco di due (-Spade)"}},
                      CasoAccuso{"DueAssiNiente", {codice(D, 1), codice(C, 1)}, 0, {}}),
    [](const auto& info) { return info.param.nome; });

// Without declarations in the rule book nothing is found; a seat not at the table is not
// examined.
TEST(EsaminoAccuso, SoloSeIlRegolamentoLiVuole) {
    Stato s;
    // Every seat gets the same four aces, so a seat left at 0 can only owe it to the rules, not to
    // its cards.
    const std::vector<uint8_t> tre = {codice(D, 1), codice(C, 1), codice(B, 1), codice(S, 1)};
    for (int posto = 1; posto <= kPosti; ++posto)
        for (int n = 1; n <= 4; ++n) s.Mani[posto][n] = tre[static_cast<size_t>(n - 1)];
    s.Regole.lato = {0, 1, 0, 2, 0};
    esamino_accuso(s);
    EXPECT_EQ(s.Punti_Accuso, (std::array<uint8_t, 5>{0, kPuntiQuattro, 0, kPuntiQuattro, 0}));
    // Only the points are cleared by hand. The declarations of the first run are left in place, so
    // the last check also asks that none of them outlive a run with declarations off.
    s.Punti_Accuso = {};
    s.Regole.accusi = false;
    esamino_accuso(s);
    EXPECT_EQ(s.Punti_Accuso, (std::array<uint8_t, 5>{}));
    EXPECT_EQ(s.Accuso_Dichiarato[1].valore[1], 0);
}

}  // namespace
}  // namespace tressette
