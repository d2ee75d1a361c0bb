// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the combined effect file: five effects laid end to end at fixed millisecond stretches,
// each starting and ending in silence a few milliseconds inside its stretch so that playing a
// stretch never clicks or catches a neighbour.
//
//   make_effects <output.wav>
#include <array>
#include <cmath>
#include <cstdio>

#include "effects.h"
#include "wav_writer.h"

namespace {

using tressette::tools::Buffer;

constexpr int kFileMilliseconds = 4000;
constexpr double kEdgeSilenceMs = 6.0;  // untouched silence at both ends of every stretch
constexpr double kSafetyFadeMs = 3.0;   // a last fade inside the effect, after the high-pass

struct Stretch {
    const char* name;
    int fromMs;
    int toMs;
    Buffer (*make)(int length);
    double peakDb;  // level of the loudest sample, dB below full scale
};

// The bursts (put down, knock) sit at about -6 dBFS; the long hiss and the sustained chime a
// little lower so that they do not sound louder than the short ones.
const std::array<Stretch, 5> kStretches{{
    {"card put down", 0, 160, tressette::tools::cardOnCloth, -6.0},
    {"volo", 160, 2320, tressette::tools::cardFlight, -7.0},
    {"busso", 2320, 2500, tressette::tools::woodKnock, -6.0},
    {"striscio", 2500, 3180, tressette::tools::cardSlide, -8.0},
    {"again chime", 3180, 4000, tressette::tools::againChime, -8.0},
}};

}  // namespace

int main(int argc, char** argv) {
    using namespace tressette::tools;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
        return 2;
    }
    Buffer file(static_cast<std::size_t>(samplesFor(kFileMilliseconds)), 0.0f);
    const int edge = samplesFor(kEdgeSilenceMs);
    for (const Stretch& s : kStretches) {
        const int from = samplesFor(s.fromMs);
        const int length = samplesFor(s.toMs) - from - 2 * edge;
        Buffer effect = s.make(length);
        // Remove any offset left by the low-frequency parts, then make sure both ends are zero.
        effect = highPass(effect, 30.0);
        fadeIn(effect, samplesFor(kSafetyFadeMs));
        fadeOut(effect, samplesFor(kSafetyFadeMs));
        scaleToPeak(effect, std::pow(10.0, s.peakDb / 20.0));
        mixInto(file, effect, from + edge, 1.0);
        std::printf("%-14s %5d-%5d ms  peak %.1f dBFS\n", s.name, s.fromMs, s.toMs,
                    20 * std::log10(peakOf(effect)));
    }
    if (!writeMonoWav16(argv[1], file, static_cast<int>(kSampleRate))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
