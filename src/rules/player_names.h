// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tressette {

constexpr size_t kLunghezzaNome = 7;      // characters (rules/utf8.h)
constexpr size_t kByteNomeMassimi = 256;  // bytes, for names of long joined emoji

// A player's name as the game keeps it: what the name editor admits, what the settings file and
// the match file give back, one rule for all three, so that whatever was saved reads back the
// same. A byte that is not UTF-8 becomes U+FFFD (as the window shows it); line breaks, tabs and
// the other controls, and commas, are dropped; so are leading spaces; then at most seven
// characters are kept (a letter with its accents, an emoji with its skin tone, a flag: one
// character each), as long as they fit in 256 bytes. Applying it twice changes nothing more.
std::string nomeAmmesso(std::string_view testo);

}  // namespace tressette
