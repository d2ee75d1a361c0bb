// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end line of the program's own files (the match file, the record): "fine N H", with the
// number of bytes before it and their FNV-1a hash, so that a file cut short or changed is told
// from a whole one before anything in it is read.

#include <optional>
#include <string>
#include <string_view>

namespace tressette {

// A text's FNV-1a hash, as kCifreImpronta lowercase hexadecimal digits: the end line's, and the
// way to tell whether a file is still the one it was.
constexpr size_t kCifreImpronta = 16;
std::string impronta(std::string_view testo);

// The text with its end line added.
std::string conRigaFinale(std::string_view corpo);
// The same, adding the line to a text the caller gives up, with no copy of it.
std::string conRigaFinale(std::string&& corpo);

// The body of a text whose end line matches it; nothing for a text cut short or changed.
std::optional<std::string_view> corpoFirmato(std::string_view testo);

}  // namespace tressette
