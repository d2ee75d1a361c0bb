// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which calls the table shows. A call is shown with its card, animated and heard, except: no
// call in the last trick (its four cards), no busso made with a 3, and, when only the seat that
// leads may call, no volo or striscio of a seat that follows. A call not shown is a call nobody
// at the table knows of.

#include <cstdint>

#include "rules/rule_book.h"

namespace tressette {

// Cards 37..40 make the last trick: no call is shown with them.
constexpr int kUltimaCartaConChiamata = 36;

// True when the call made with this card is shown: `numeroCarta` is the card's number in the
// deal (1..40, Carte_Giocate when it is played), `diChiApre` whether its seat leads the trick.
bool chiamataMostrata(uint8_t chiamata, uint8_t carta, bool diChiApre, int numeroCarta,
                      uint8_t chiamateTutti);

}  // namespace tressette
