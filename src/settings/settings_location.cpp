// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_location.h"

namespace tressette {

std::filesystem::path trovoFileConfigurazione(Archivio& archivio,
                                              const std::filesystem::path& cartellaProgramma,
                                              const std::filesystem::path& cartellaImpostazioni) {
    const std::filesystem::path file = cartellaImpostazioni / kNomeFileConfigurazione;
    if (cartellaImpostazioni == cartellaProgramma) return file;
    // A copy already there is the person's and is kept; a failed copy is left to the reading
    // of the file, which finds it missing.
    if (!archivio.esiste(file)) archivio.copia(cartellaProgramma / kNomeFileConfigurazione, file);
    return file;
}

}  // namespace tressette
