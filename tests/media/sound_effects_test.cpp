// SPDX-License-Identifier: GPL-3.0-or-later
// The combined effect file: its format and length, and that each effect sounds inside its own
// millisecond stretch and is silent at the stretch's edges (so no stretch clicks or carries a
// neighbour's sound).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "file_bytes.h"
#include "wav_reader.h"

namespace tressette::testing {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kFileMilliseconds = 4000;
// Where each effect starts and ends, in milliseconds from the start of the file.
constexpr std::array<int, 6> kStretchEdgesMs{0, 160, 2320, 2500, 3180, 4000};
constexpr int kEdgeMs = 3;                 // the part of a stretch that must be silent
constexpr double kSilentEdgePeak = 0.002;  // of full scale, about -54 dBFS
constexpr double kAudibleRms = 0.01;       // of full scale, -40 dBFS
constexpr int kFullScale = 32767;

std::size_t frameAt(int milliseconds) {
    return static_cast<std::size_t>(milliseconds) * kSampleRate / 1000;
}

const std::string kEffectFile = std::string(TRESSETTE_ASSETS_DIR) + "/sounds/complessivo.wav";

class EffectFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_THROW(wav = parseWavPcm16(readFileBytes(kEffectFile))); }

    // Largest absolute sample and root mean square over frames [from, to), as fractions of
    // full scale, all channels together.
    double peak(std::size_t from, std::size_t to) const {
        int largest = 0;
        for (std::size_t i = from * wav.channels; i < to * wav.channels; ++i) {
            largest = std::max(largest, std::abs(static_cast<int>(wav.samples[i])));
        }
        return static_cast<double>(largest) / kFullScale;
    }
    double rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t i = from * wav.channels; i < to * wav.channels; ++i) {
            const double s = static_cast<double>(wav.samples[i]) / kFullScale;
            sum += s * s;
        }
        return std::sqrt(sum / static_cast<double>((to - from) * wav.channels));
    }

    WavPcm16 wav;
};

TEST_F(EffectFile, IsSixteenBitAt44100HzAndExactlyFourSecondsLong) {
    EXPECT_EQ(wav.sampleRate, kSampleRate);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels << " channels";
    EXPECT_EQ(wav.frames(), frameAt(kFileMilliseconds));
}

TEST_F(EffectFile, NoSampleClips) {
    const auto [low, high] = std::minmax_element(wav.samples.begin(), wav.samples.end());
    EXPECT_GT(*low, -kFullScale);
    EXPECT_LT(*high, kFullScale);
}

class EffectStretch : public EffectFile, public ::testing::WithParamInterface<int> {};

TEST_P(EffectStretch, SoundsInsideAndIsSilentAtBothEdges) {
    const int n = GetParam();
    ASSERT_EQ(wav.frames(), frameAt(kFileMilliseconds));
    const std::size_t from = frameAt(kStretchEdgesMs[n]);
    const std::size_t to = frameAt(kStretchEdgesMs[n + 1]);
    const std::size_t edge = frameAt(kEdgeMs);

    EXPECT_LE(peak(from, from + edge), kSilentEdgePeak) << "sound at the start of effect " << n;
    EXPECT_LE(peak(to - edge, to), kSilentEdgePeak) << "sound at the end of effect " << n;
    EXPECT_GT(rms(from + edge, to - edge), kAudibleRms) << "effect " << n << " is silent";
}

INSTANTIATE_TEST_SUITE_P(CinqueEffetti, EffectStretch, ::testing::Range(0, 5));

// The reader must refuse what it cannot read, or the checks above would pass on garbage.
std::vector<std::uint8_t> tinyWav(std::uint16_t format, std::uint16_t bits, std::uint32_t dataSize,
                                  std::size_t dataPresent) {
    std::vector<std::uint8_t> b;
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    put(static_cast<std::uint32_t>(4 + 8 + 16 + 8 + 4 + 8 + dataPresent), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(1, 2);
    put(kSampleRate, 4);
    put(kSampleRate * bits / 8, 4);
    put(bits / 8, 2);
    put(bits, 2);
    tag("LIST");  // an odd-sized chunk the reader must skip, with its pad byte
    put(3, 4);
    put(0, 4);
    tag("data");
    put(dataSize, 4);
    for (std::size_t i = 0; i < dataPresent; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
}

TEST(WavReader, ReadsSamplesAfterAnUnknownChunk) {
    const WavPcm16 wav = parseWavPcm16(tinyWav(1, 16, 4, 4));
    EXPECT_EQ(wav.sampleRate, kSampleRate);
    ASSERT_EQ(wav.samples.size(), 2u);
    EXPECT_EQ(wav.samples[0], 0x0100);
    EXPECT_EQ(wav.samples[1], 0x0302);
}

TEST(WavReader, RefusesOtherFormatsAndTruncatedData) {
    EXPECT_THROW(parseWavPcm16(tinyWav(3, 16, 4, 4)), std::runtime_error);  // float
    EXPECT_THROW(parseWavPcm16(tinyWav(1, 8, 4, 4)), std::runtime_error);   // 8-bit
    EXPECT_THROW(parseWavPcm16(tinyWav(1, 16, 8, 4)), std::runtime_error);  // data cut short
    EXPECT_THROW(parseWavPcm16({'R', 'I', 'F', 'F'}), std::runtime_error);
}

}  // namespace
}  // namespace tressette::testing
