// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace tressette {

// The settings file: config.qdt in the settings folder, which the platform chooses (the
// program's own folder for a program run from its build, the user's configuration folder for an
// installed one). A settings folder other than the program's starts with a copy of the program's
// file; a copy already there is the person's and is kept.
std::filesystem::path trovoFileConfigurazione(Archivio& archivio,
                                              const std::filesystem::path& cartellaProgramma,
                                              const std::filesystem::path& cartellaImpostazioni);

}  // namespace tressette
