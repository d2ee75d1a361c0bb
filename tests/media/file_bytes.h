// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a whole file into memory, for the tests of the shipped asset files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tressette::testing {

// Throws std::runtime_error when the file cannot be opened.
std::vector<std::uint8_t> readFileBytes(const std::string& path);

}  // namespace tressette::testing
