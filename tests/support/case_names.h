// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables of cases print each case by its name (its `nome` field), so that a failing case names
// itself in the test's output instead of showing its bytes. Write TRESSETTE_CASI_PER_NOME inside
// the namespace that holds the case structs: the printer is found there, beside them.

#include <ostream>

#define TRESSETTE_CASI_PER_NOME                                         \
    template <typename Caso>                                            \
    requires requires(const Caso& c) {                                  \
        c.nome;                                                         \
    }                                                                   \
    [[maybe_unused]] void PrintTo(const Caso& caso, std::ostream* os) { \
        *os << caso.nome;                                               \
    }
