// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file among the program's files: read, written atomically, and a damaged one kept
// aside.

#include <filesystem>
#include <string>

#include "form/texts.h"
#include "platform/files.h"
#include "rules/settings_format.h"

namespace tressette {

// Moves a damaged file aside, beside it, under the first free name among file.guasto,
// file.guasto.2, file.guasto.3, ... (never over an older one). Returns the new name, or an
// empty path when the file could not be moved.
std::filesystem::path mettoDaParte(Archivio& archivio, const std::filesystem::path& file);

// Reads the settings file into the state; ErroreConfigurazione when it cannot be read.
void leggoImpostazioni(Stato& s, const Archivio& archivio, const std::filesystem::path& file);

// True when the file is there and holds nothing: no write of this program leaves one (every
// write is whole or not at all), so it is taken for a missing file, not kept aside as damaged.
bool fileVuoto(const Archivio& archivio, const std::filesystem::path& file);

// The cause of a failed write or copy, in the language given (Stato::Lingua).
std::string causaDelFile(uint8_t lingua, const ErroreFile& errore);

}  // namespace tressette
