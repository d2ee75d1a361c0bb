// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/player_names.h"

#include "rules/utf8.h"

namespace tressette {

// Filters a typed name one character at a time; dropped characters do not count towards the limit.
std::string nomeAmmesso(std::string_view testo) {
    std::string nome;
    size_t lettere = 0;
    for (const std::string& c : caratteri(testo)) {
        if (lettere == kLunghezzaNome) break;
        // One byte is enough: multi-byte UTF-8 characters start at 0x80 or above.
        const unsigned char b = static_cast<unsigned char>(c[0]);
        if (c == "," || b < 0x20 || b == 0x7F) continue;
        if (c == " " && nome.empty()) continue;
        nome += c;
        ++lettere;
    }
    return nome;
}

}  // namespace tressette
