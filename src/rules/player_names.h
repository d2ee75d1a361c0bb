// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tressette {

constexpr size_t kLunghezzaNome = 7;

// A typed name as the settings file can keep it: commas, line breaks and other control
// characters removed, leading spaces dropped, at most seven characters (UTF-8 code points).
std::string nomeAmmesso(std::string_view testo);

}  // namespace tressette
