// SPDX-License-Identifier: GPL-3.0-or-later
// A strict reader of PCM wave files, enough to check the game's effect file.
#pragma once

#include <cstdint>
#include <vector>

namespace tressette::testing {

struct WavPcm16 {
    int sampleRate = 0;
    int channels = 0;
    // Interleaved samples, one per channel per frame.
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads 16-bit PCM wave data from the bytes of a file. Unknown chunks are skipped; anything
// else (another format, a truncated chunk, a missing fmt or data chunk) throws
// std::runtime_error with the reason.
WavPcm16 parseWavPcm16(const std::vector<std::uint8_t>& bytes);

}  // namespace tressette::testing
