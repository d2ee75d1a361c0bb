// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/player_names.h"

#include "rules/utf8.h"

namespace tressette {

namespace {
// Filters a name in two passes: the first decodes, replaces and drops code points, the second cuts
// the result at a character boundary.
constexpr char32_t kSostituto = 0xFFFD;
}  // namespace

std::string nomeAmmesso(std::string_view testo) {
    std::string pulito;
    pulito.reserve(testo.size());
    for (size_t i = 0; i < testo.size();) {
        const PuntoDiCodice pc = puntoDiCodice(testo, i);
        i += pc.lunghezza;
        const char32_t c = pc.valido ? pc.valore : kSostituto;
        if (c == ',' || rottura(c) == Rottura::Controllo) continue;
        // Tests pulito rather than i, so spaces after a dropped comma also count as leading: ",
        // Bo" gives "Bo".
        if (c == ' ' && pulito.empty()) continue;
        aggiungoPuntoDiCodice(pulito, c);
    }
    size_t fine = 0;
    for (size_t n = 0; n < kLunghezzaNome && fine < pulito.size(); ++n) {
        const size_t dopo = fineDelCarattere(pulito, fine);
        // A character that would cross the byte limit is left out whole, never split.
        if (dopo > kByteNomeMassimi) break;
        fine = dopo;
    }
    pulito.resize(fine);
    return pulito;
}

}  // namespace tressette
