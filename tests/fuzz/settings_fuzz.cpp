// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings reader (see settings_check.h for what it must hold).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const auto esito = tressette::controlloConfigurazione(
        std::string_view(reinterpret_cast<const char*>(dati), n));
    if (esito == tressette::EsitoLettura::Violazione) std::abort();
    return 0;
}
