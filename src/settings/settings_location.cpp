// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_location.h"

#include <unistd.h>

#include <system_error>

namespace tressette {

namespace {
bool scrivibile(const std::filesystem::path& p) {
    return ::access(p.c_str(), W_OK) == 0;
}
}  // namespace

std::filesystem::path trovoFileConfigurazione(const std::filesystem::path& cartellaProgramma,
                                              const std::filesystem::path& cartellaUtente) {
    const std::filesystem::path installato = cartellaProgramma / kNomeFileConfigurazione;
    std::error_code errore;
    // The file is replaced by renaming a new one over it, so its folder must be writable.
    if (scrivibile(cartellaProgramma) &&
        (!std::filesystem::exists(installato, errore) || scrivibile(installato))) {
        return installato;
    }
    const std::filesystem::path utente = cartellaUtente / kNomeFileConfigurazione;
    if (!std::filesystem::exists(utente, errore)) {
        std::filesystem::create_directories(cartellaUtente, errore);
        std::filesystem::copy_file(installato, utente, errore);
    }
    return utente;
}

}  // namespace tressette
