// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule book the options give: the match's rules come from the settings (Punteggio_Scelto,
// the target by Mete; Chiamate_Tutti, who may call). Set at every match set-up, again whenever
// one of those options changes during a match (the change takes effect at once), and put back
// from the match file when a match resumes.

#include "rules/game_state.h"

namespace tressette {

// The rules the options in `s` give: the classic game, to Mete(Punteggio_Scelto) points, with
// the calls of Chiamate_Tutti.
Regolamento regoleDelleOpzioni(const Stato& s);

// The match's rule book (Regole) made equal to the options.
void seguoLeOpzioni(Stato& s);

}  // namespace tressette
