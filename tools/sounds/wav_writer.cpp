// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace tressette::tools {
namespace {

// Writes a 44-byte header followed by the samples as signed 16-bit values. The data size is worked
// out from the sample count before the first write, so the header needs no later patching, and
// put16 and put32 emit numbers low byte first whatever the host's byte order.
constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr std::uint16_t kFormatPcm = 1;
constexpr double kFullScale = 32767.0;

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

}  // namespace

bool writeMonoWav16(const std::string& path, const Buffer& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const std::uint32_t blockAlign = kChannels * kBitsPerSample / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * blockAlign;
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data
    // header, then the samples. With 176400 samples there are 352800 data bytes, so 352836 goes
    // here.
    put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    put16(out, static_cast<std::uint16_t>(blockAlign));
    put16(out, kBitsPerSample);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        const double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * kFullScale;
        // Going through int16_t keeps the two's complement pattern of negative values: -1 is
        // stored as 0xFFFF.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
    }
    return static_cast<bool>(out);
}

}  // namespace tressette::tools
