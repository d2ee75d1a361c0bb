// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_location.h"

#include "settings/settings_file.h"

namespace tressette {

// Names the settings file and gives it its first content from the program's folder.
std::filesystem::path trovoFileConfigurazione(const std::filesystem::path& cartellaImpostazioni) {
    return cartellaImpostazioni / kNomeFileConfigurazione;
}

ErroreFile copioFileInstallato(Archivio& archivio, const std::filesystem::path& cartellaProgramma,
                               const std::filesystem::path& file) {
    const std::filesystem::path installato = cartellaProgramma / kNomeFileConfigurazione;
    // The paths are compared as text, so "a/./b" equals "a/b" without touching the disk.
    if (file.lexically_normal() == installato.lexically_normal() || !archivio.esiste(installato))
        return {};
    // Must precede the next test, or an empty file would pass for a kept copy.
    if (fileVuoto(archivio, file)) archivio.elimina(file);
    if (archivio.esiste(file)) return {};
    return archivio.copia(installato, file);
}

}  // namespace tressette
