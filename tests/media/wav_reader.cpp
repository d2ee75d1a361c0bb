// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_reader.h"

#include <algorithm>
#include <stdexcept>

namespace tressette::testing {
namespace {

// Reads a whole wave file held in memory by walking its chunks from byte 12. The fmt chunk fills
// in the rate and channel count, and the first data chunk after it ends the walk with the decoded
// samples. The byte helpers do no bounds checks, so each size test in the parser has to come
// before the reads it covers.
constexpr std::uint16_t kFormatPcm = 1;
constexpr int kBitsPerSample = 16;

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened before its shift: a byte of 128 or more moved up 24 places would not
    // fit the int it is promoted to.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

WavPcm16 parseWavPcm16(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        throw std::runtime_error("not a RIFF WAVE file");
    }
    // The stored size leaves out the first 8 bytes. Adding them as 64-bit keeps a size near the
    // 32-bit limit from wrapping to a small number. Bytes after the RIFF size are allowed.
    if (le32(bytes, 4) + 8ull > bytes.size()) throw std::runtime_error("RIFF size beyond the file");

    WavPcm16 wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) throw std::runtime_error("chunk runs past the end");
        if (tagAt(bytes, at, "fmt ")) {
            // The fields read below reach up to body + 15.
            if (size < 16) throw std::runtime_error("fmt chunk too short");
            if (le16(bytes, body) != kFormatPcm) throw std::runtime_error("not PCM");
            wav.channels = le16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(le32(bytes, body + 4));
            if (le16(bytes, body + 14) != kBitsPerSample) throw std::runtime_error("not 16-bit");
            // The data branch divides by the channel count, so zero has to be stopped here.
            if (wav.channels < 1) throw std::runtime_error("no channels");
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            if (!haveFormat) throw std::runtime_error("data before fmt");
            // A frame is 2 bytes per channel. In stereo, 12 bytes make 3 frames and 6 samples,
            // while 10 bytes leave a remainder of 2 and are refused.
            if (size % (2u * wav.channels) != 0) throw std::runtime_error("partial frame in data");
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(le16(bytes, body + 2 * i));
            }
            return wav;
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26.
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    throw std::runtime_error(haveFormat ? "no data chunk" : "no fmt chunk");
}

}  // namespace tressette::testing
