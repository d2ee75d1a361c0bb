// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a mono 16-bit PCM wave file.
#pragma once

#include <string>

#include "synth.h"

namespace tressette::tools {

// Samples are in [-1, 1]; values beyond are clamped. Returns false if the file cannot be written.
bool writeMonoWav16(const std::string& path, const Buffer& samples, int sampleRate);

}  // namespace tressette::tools
