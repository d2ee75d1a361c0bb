// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score: each seat's declarations announced in its box during the second trick, and the
// score sheet after every deal with the end of the match.

#include <array>
#include <cstdint>

#include "form/context.h"
#include "rules/rule_book.h"

namespace tressette {

class Punteggi : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void dichiaro_accuso();
    // Settles the deal and shows the score sheet; true when the match is over (its totals are
    // then kept in totaliFinali, and cleared for the next match).
    bool risultato();
    // Shows the sheet of the deal just settled, and the choices that follow it.
    bool mostroRisultato();

    PerLato<uint8_t> totaliFinali{};  // of the last match ended, by side
};

}  // namespace tressette
