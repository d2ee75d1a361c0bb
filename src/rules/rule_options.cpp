// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rule_options.h"

namespace tressette {

// Turns the option fields of Stato into a classic rule book, which replaces Regole whole.
Regolamento regoleDelleOpzioni(const Stato& s) {
    return regoleClassiche(s.Mete[s.Punteggio_Scelto], s.Chiamate_Tutti);
}

void seguoLeOpzioni(Stato& s) {
    s.Regole = regoleDelleOpzioni(s);
}

}  // namespace tressette
