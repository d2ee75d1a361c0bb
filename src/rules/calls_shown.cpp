// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/calls_shown.h"

#include "rules/card.h"
#include "rules/game_state.h"

namespace tressette {

namespace {
// Decides whether a call is shown by first ruling out what silences every call, then testing each
// kind by its own condition.
constexpr int kValoreTre = 3;
}  // namespace

bool chiamataMostrata(uint8_t chiamata, uint8_t carta, bool diChiApre, int numeroCarta,
                      const Regolamento& r) {
    if (chiamata == kNessuna || r.chiamate == kChiamateDiNessuno || nellUltimaPresa(r, numeroCarta))
        return false;
    if (chiamata == kBusso) return ValCarta(carta) != kValoreTre;
    if (chiamata == kVolo || chiamata == kStriscio)
        return diChiApre || r.chiamate != kChiamateDiChiApre;
    // A value that is none of the three kinds is not shown.
    return false;
}

}  // namespace tressette
