// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace tressette {

constexpr const char* kNomeFileConfigurazione = "config.qdt";

// Where the settings file lives: config.qdt in the program's folder when that folder can be
// written; otherwise (an installed program) the same name in the user's configuration folder,
// first copied there from the installed one.
std::filesystem::path trovoFileConfigurazione(const std::filesystem::path& cartellaProgramma,
                                              const std::filesystem::path& cartellaUtente);

}  // namespace tressette
