// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which calls the table shows. A call is shown with its card, animated and heard, except: no
// call in the last trick, no busso made with a 3, no call at all when the rule book lets nobody
// call, and, when only the seat that leads may call, no volo or striscio of a seat that follows.
// A call not shown is a call nobody at the table knows of.

#include <cstdint>

#include "rules/rule_book.h"

namespace tressette {

// True when the call made with this card is shown under the rule book `r`: `numeroCarta` is the
// card's number in the deal (1.., Carte_Giocate when it is played), `diChiApre` whether its seat
// leads the trick.
bool chiamataMostrata(uint8_t chiamata, uint8_t carta, bool diChiApre, int numeroCarta,
                      const Regolamento& r);

}  // namespace tressette
