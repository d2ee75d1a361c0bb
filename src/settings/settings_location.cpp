// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_location.h"

#include <system_error>

namespace tressette {

std::filesystem::path trovoFileConfigurazione(const std::filesystem::path& cartellaProgramma,
                                              const std::filesystem::path& cartellaImpostazioni) {
    const std::filesystem::path file = cartellaImpostazioni / kNomeFileConfigurazione;
    if (cartellaImpostazioni == cartellaProgramma) return file;
    std::error_code errore;
    if (!std::filesystem::exists(file, errore)) {
        // Failures are left to the reading of the file, which reports a missing one.
        std::filesystem::create_directories(cartellaImpostazioni, errore);
        std::filesystem::copy_file(cartellaProgramma / kNomeFileConfigurazione, file, errore);
    }
    return file;
}

}  // namespace tressette
