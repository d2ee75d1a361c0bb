// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file on disk: read, written atomically, and a damaged one kept aside.

#include <filesystem>

#include "rules/settings_format.h"

namespace tressette {

// Moves a damaged file aside, beside it, under the first free name among file.guasto,
// file.guasto.2, file.guasto.3, ... (never over an older one). Returns the new name, or an
// empty path when the file could not be moved.
std::filesystem::path mettoDaParte(const std::filesystem::path& file);

// Set_Read and Set_Write on a file. Writing replaces the file atomically: the new text goes to
// a file beside it, is flushed to disk and renamed over the old one, so that a crash or a full
// disk never leaves a half-written settings file.
void Set_Read(Stato& s, const std::filesystem::path& file);
void Set_Write(const Stato& s, const std::filesystem::path& file);

}  // namespace tressette
