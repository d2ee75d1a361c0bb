// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the match file's reader (see match_check.h for what it must hold). Each
// input is tried as it is and with a correct end line added, so that the fuzzer reaches the
// checks of every field and not only the end line's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <string>

#include "match_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    for (const std::string& t : {std::string(testo), tressette::conRigaFinale(testo)}) {
        if (tressette::controlloPartita(t) == tressette::EsitoLetturaPartita::Violazione)
            std::abort();
    }
    return 0;
}
