// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the game's music folder, each written out in its own file.
#pragma once

#include "arranger.h"

namespace tressette::tools {

Piece tarantella();
Piece barcarola();
Piece serenata();
Piece saltarello();

}  // namespace tressette::tools
