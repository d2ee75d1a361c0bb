// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/calls_shown.h"

#include "rules/card.h"
#include "rules/game_state.h"

namespace tressette {

namespace {
// A chain of early returns settles each call; the test for the last trick comes first, so it hides
// even calls the later branches would show.
constexpr int kValoreTre = 3;
}  // namespace

bool chiamataMostrata(uint8_t chiamata, uint8_t carta, bool diChiApre, int numeroCarta,
                      uint8_t chiamateTutti) {
    if (chiamata == kNessuna || numeroCarta > kUltimaCartaConChiamata) return false;
    if (chiamata == kBusso) return ValCarta(carta) != kValoreTre;
    if (chiamata == kVolo || chiamata == kStriscio)
        return diChiApre || chiamateTutti != kChiamateDiChiApre;
    // A call code matching none of the above stays hidden.
    return false;
}

}  // namespace tressette
