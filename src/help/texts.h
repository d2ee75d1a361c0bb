// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts of the rules panel, the help box and the information panel.

#include <string>

#include "version.h"

namespace tressette {

std::string testoRegole();
std::string testoAiuto();
std::string testoInformazioni();

inline const std::string kTitoloAiuto = "HELP TRESSETTE";
inline const std::string kVersione = kVersioneProgramma;

}  // namespace tressette
