// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace tressette {

// The settings file: config.qdt in the settings folder, which the platform chooses (the
// program's own folder for a program run from its build, the user's configuration folder for an
// installed one).
std::filesystem::path trovoFileConfigurazione(const std::filesystem::path& cartellaImpostazioni);

// A settings file in a folder other than the program's starts as a copy of the program's file,
// made whole or not at all; a copy already there is the person's and is kept, unless it is
// empty (no write leaves an empty file). Returns the cause of a failed copy, nothing when there
// was nothing to copy.
ErroreFile copioFileInstallato(Archivio& archivio, const std::filesystem::path& cartellaProgramma,
                               const std::filesystem::path& file);

}  // namespace tressette
