// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score: each seat's declarations announced in its box during the second trick, and the
// score sheet after every deal with the end of the match.

#include "form/context.h"

namespace tressette {

class Punteggi : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void dichiaro_accuso();
    // Draws the score sheet of the deal just played; true when it ends the match.
    bool risultato();
};

}  // namespace tressette
