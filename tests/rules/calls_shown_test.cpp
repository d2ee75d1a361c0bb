// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/calls_shown.h"
#include "rules/game_state.h"
#include "support/case_names.h"

namespace tressette {
namespace {

// Runs a table of cases through chiamataMostrata, which decides from the call, the card, whether
// its player leads, the card's number in the deal and the rule book whether the call is shown.
// Each row carries its inputs and the expected answer, and the rule books are constants, so no row
// depends on another.
TRESSETTE_CASI_PER_NOME

struct CasoChiamata {
    const char* nome;
    uint8_t chiamata, carta;
    bool diChiApre;
    // Counts from 1 over the whole deal, not within the trick: with four seats 36 closes the ninth
    // trick and 37 opens the tenth and last.
    int numeroCarta;
    Regolamento regole;
    bool mostrata;
};

class ChiamataMostrata : public testing::TestWithParam<CasoChiamata> {};

TEST_P(ChiamataMostrata, ComeLeRegoleDicono) {
    const CasoChiamata& c = GetParam();
    EXPECT_EQ(chiamataMostrata(c.chiamata, c.carta, c.diChiApre, c.numeroCarta, c.regole),
              c.mostrata);
}

constexpr Regolamento kTutti = regoleClassiche(21, kChiamateDiTutti);
constexpr Regolamento kChiApre = regoleClassiche(21, kChiamateDiChiApre);
constexpr Regolamento kNessuno = regoleClassiche(21, kChiamateDiNessuno);
// Seats 1 and 3 play, each a side of its own. A trick is two cards, so 39 opens the twentieth and
// last, 37 the one before.
constexpr Regolamento duePosti() {
    Regolamento r;
    r.lato = {0, 1, 0, 2, 0};
    return r;
}

// Under kChiApre a follower's volo is hidden but a follower's busso is still shown.
INSTANTIATE_TEST_SUITE_P(
    Chiamate, ChiamataMostrata,
    testing::Values(
        CasoChiamata{"VoloDiChiApre", kVolo, codice(1, 5), true, 1, kTutti, true},
        CasoChiamata{"VoloDiChiSegue", kVolo, codice(1, 5), false, 2, kTutti, true},
        CasoChiamata{"VoloDiChiSegueSeChiamaChiApre", kVolo, codice(1, 5), false, 2, kChiApre,
                     false},
        CasoChiamata{"StriscioDiChiApreSeChiamaChiApre", kStriscio, codice(1, 5), true, 5, kChiApre,
                     true},
        CasoChiamata{"BussoConUnTre", kBusso, codice(2, 3), true, 1, kTutti, false},
        CasoChiamata{"BussoDiChiSegue", kBusso, codice(2, 4), false, 3, kChiApre, true},
        CasoChiamata{"NessunaChiamata", kNessuna, codice(2, 4), true, 1, kTutti, false},
        CasoChiamata{"UltimaPresaDelMazzo", kVolo, codice(1, 5), true, 37, kTutti, false},
        CasoChiamata{"PenultimaPresa", kVolo, codice(1, 5), true, 36, kTutti, true},
        CasoChiamata{"NessunoChiama", kBusso, codice(2, 4), true, 1, kNessuno, false},
        CasoChiamata{"DuePostiUltimaPresa", kVolo, codice(1, 5), true, 39, duePosti(), false},
        CasoChiamata{"DuePostiPenultimaPresa", kVolo, codice(1, 5), true, 37, duePosti(), true}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tressette
