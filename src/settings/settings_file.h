// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file among the program's files: read, written atomically, and a damaged one kept
// aside.

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "rules/settings_format.h"

namespace tressette {

// Moves a damaged file aside, beside it, under the first free name among file.guasto,
// file.guasto.2, file.guasto.3, ... (never over an older one). Returns the new name, or an
// empty path when the file could not be moved.
std::filesystem::path mettoDaParte(Archivio& archivio, const std::filesystem::path& file);

// Reads the settings file into the state; ErroreConfigurazione when it cannot be read.
void leggoImpostazioni(Stato& s, const Archivio& archivio, const std::filesystem::path& file);

}  // namespace tressette
