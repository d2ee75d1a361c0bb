// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two catalogues, each an array of every text by its name.

#include <array>
#include <string>

#include "form/texts.h"

namespace tressette {

const std::array<std::string, kTesti>& catalogoItaliano();
const std::array<std::string, kTesti>& catalogoInglese();

}  // namespace tressette
