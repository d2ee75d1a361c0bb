// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects.h"

#include <array>
#include <cmath>

namespace tressette::tools {
namespace {

// Each effect draws from its own noise stream so that changing one leaves the others alone.
constexpr std::uint64_t kSeedCloth = 0x7E55E77E01;
constexpr std::uint64_t kSeedFlight = 0x7E55E77E02;
constexpr std::uint64_t kSeedKnock = 0x7E55E77E03;
constexpr std::uint64_t kSeedSlide = 0x7E55E77E04;

double secondsAt(int i) {
    return i / kSampleRate;
}

void normaliseTo(Buffer& b, double peak) {
    scaleToPeak(b, peak);
}

// Shapes `b` with envelope(t) where t is the time in seconds from the start of the buffer.
template <typename Envelope>
void shape(Buffer& b, Envelope envelope) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = static_cast<float>(b[i] * envelope(secondsAt(static_cast<int>(i))));
    }
}

double gaussian(double x, double centre, double width) {
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

}  // namespace

Buffer cardOnCloth(int length) {
    constexpr double kOnset = 0.002;          // s, silence before the card lands
    constexpr double kThudCutoff = 420.0;     // Hz: the cloth muffles everything above
    constexpr double kThudDecay = 0.022;      // s
    constexpr double kFlickCentre = 3200.0;   // Hz: the card's edge
    constexpr double kFlickDecay = 0.006;     // s
    constexpr double kBodyFrequency = 150.0;  // Hz: the table under the cloth
    constexpr double kBodyDecay = 0.018;      // s
    constexpr double kTailFade = 0.040;       // s

    Noise noise(kSeedCloth);
    Buffer thud = lowPass(lowPass(noise.block(length), kThudCutoff), kThudCutoff);
    normaliseTo(thud, 1.0);
    Buffer flick = bandPass(noise.block(length), kFlickCentre, 0.8);
    normaliseTo(flick, 1.0);

    Buffer out(static_cast<std::size_t>(length), 0.0f);
    for (int i = 0; i < length; ++i) {
        const double t = secondsAt(i) - kOnset;
        if (t < 0) continue;
        const double thudEnv = riseCosine(t, 0.003) * exponentialDecay(t, kThudDecay);
        const double flickEnv = riseCosine(t, 0.0005) * exponentialDecay(t, kFlickDecay);
        const double body = std::sin(2 * kPi * kBodyFrequency * t) * riseCosine(t, 0.002) *
                            exponentialDecay(t, kBodyDecay);
        out[static_cast<std::size_t>(i)] =
            static_cast<float>(1.0 * thudEnv * thud[static_cast<std::size_t>(i)] +
                               0.25 * flickEnv * flick[static_cast<std::size_t>(i)] + 0.25 * body);
    }
    fadeOut(out, samplesFor(kTailFade * 1000));
    return out;
}

Buffer cardFlight(int length) {
    constexpr double kLowCentre = 450.0;    // Hz, far away
    constexpr double kSweepSpan = 2400.0;   // Hz added as the card passes closest
    constexpr double kPassAt = 0.42;        // fraction of the length where the pitch peaks
    constexpr double kLoudestAt = 0.45;     // fraction where the level peaks
    constexpr double kFlutterStart = 16.0;  // Hz: the card spins fast at first...
    constexpr double kFlutterEnd = 9.0;     // ...and slows down
    constexpr double kFlutterDepth = 0.3;
    constexpr int kCoefficientStep = 32;   // samples between filter updates
    constexpr double kEdgeFade = 0.150;    // s
    constexpr double kAirCutoff = 4500.0;  // Hz: keeps the hiss soft rather than sharp

    Noise noise(kSeedFlight);
    const Buffer source = noise.block(length);
    const double total = secondsAt(length);

    Biquad band;
    Biquad body;
    Buffer out(static_cast<std::size_t>(length));
    double flutterPhase = 0;
    for (int i = 0; i < length; ++i) {
        const double u = i / static_cast<double>(length);
        if (i % kCoefficientStep == 0) {
            const double centre = kLowCentre + kSweepSpan * gaussian(u, kPassAt, 0.22);
            band.setBandPass(centre, 1.5);
            body.setLowPass(centre * 0.6, 0.7071);
        }
        const float x = source[static_cast<std::size_t>(i)];
        const double whoosh = 0.6 * band.process(x) + 0.4 * body.process(x);

        flutterPhase += (kFlutterStart + (kFlutterEnd - kFlutterStart) * u) / kSampleRate;
        const double passing = gaussian(u, kLoudestAt, 0.25);
        const double flutter =
            1.0 - kFlutterDepth * passing * (0.5 + 0.5 * std::sin(2 * kPi * flutterPhase));
        const double t = secondsAt(i);
        const double edges = riseCosine(t, kEdgeFade) * riseCosine(total - t, kEdgeFade);
        out[static_cast<std::size_t>(i)] = static_cast<float>(whoosh * passing * flutter * edges);
    }
    return lowPass(lowPass(out, kAirCutoff), kAirCutoff);
}

Buffer woodKnock(int length) {
    struct Mode {
        double frequency;  // Hz
        double decay;      // s
        double gain;
    };
    // A thick table top: a few strongly damped modes, the higher ones dying first.
    constexpr std::array<Mode, 6> kModes{{{205, 0.032, 1.0},
                                          {468, 0.024, 0.8},
                                          {795, 0.016, 0.55},
                                          {1240, 0.010, 0.35},
                                          {1870, 0.006, 0.22},
                                          {2950, 0.003, 0.12}}};
    constexpr double kStrikeAt = 0.003;       // s
    constexpr double kStrikeLength = 0.0006;  // s: the knuckle's contact time
    constexpr double kTailFade = 0.040;       // s

    // The strike: a short smooth pulse, the force of the knuckle on the wood.
    Buffer strike(static_cast<std::size_t>(length), 0.0f);
    const int start = samplesFor(kStrikeAt * 1000);
    const int pulse = samplesFor(kStrikeLength * 1000);
    for (int i = 0; i < pulse; ++i) {
        strike[static_cast<std::size_t>(start + i)] =
            static_cast<float>(std::sin(kPi * (i + 0.5) / pulse));
    }

    Buffer out(static_cast<std::size_t>(length), 0.0f);
    for (const Mode& m : kModes) {
        Buffer ring = resonate(strike, m.frequency, m.decay);
        normaliseTo(ring, 1.0);
        mixInto(out, ring, 0, m.gain);
    }

    // The contact itself: a brief, dull click.
    Noise noise(kSeedKnock);
    Buffer click = lowPass(noise.block(length), 2500.0);
    normaliseTo(click, 1.0);
    shape(click, [&](double t) {
        const double s = t - kStrikeAt;
        return riseCosine(s, 0.0003) * exponentialDecay(s, 0.002);
    });
    mixInto(out, click, 0, 0.15);
    fadeOut(out, samplesFor(kTailFade * 1000));
    return out;
}

Buffer cardSlide(int length) {
    constexpr double kCentre = 2200.0;      // Hz: the hiss of card on felt
    constexpr double kCentreSwing = 600.0;  // Hz: the hand speeds up, then slows down
    constexpr double kAirCutoff = 5000.0;   // Hz: keeps the hiss soft rather than sharp
    constexpr double kGrainCutoff = 25.0;   // Hz: how fast the friction varies
    constexpr double kGrainDepth = 0.3;
    constexpr double kAttack = 0.070;   // s
    constexpr double kRelease = 0.200;  // s
    constexpr int kCoefficientStep = 32;

    Noise noise(kSeedSlide);
    const Buffer hissSource = noise.block(length);
    Buffer cloth = lowPass(highPass(noise.block(length), 500.0), 1500.0);
    normaliseTo(cloth, 1.0);
    Buffer grain = lowPass(lowPass(noise.block(length), kGrainCutoff), kGrainCutoff);
    normaliseTo(grain, 1.0);

    Biquad band;
    Buffer hiss(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        if (i % kCoefficientStep == 0) {
            const double u = i / static_cast<double>(length);
            band.setBandPass(kCentre + kCentreSwing * std::sin(kPi * u), 0.7);
        }
        hiss[static_cast<std::size_t>(i)] = band.process(hissSource[static_cast<std::size_t>(i)]);
    }
    hiss = lowPass(lowPass(hiss, kAirCutoff), kAirCutoff);
    normaliseTo(hiss, 1.0);

    const double total = secondsAt(length);
    Buffer out(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double t = secondsAt(i);
        const double u = t / total;
        const double friction = 1.0 - kGrainDepth + kGrainDepth * grain[k];
        const double envelope =
            riseCosine(t, kAttack) * riseCosine(total - t, kRelease) * (1.0 - 0.2 * u);
        out[k] = static_cast<float>((hiss[k] + 0.35 * cloth[k]) * friction * envelope);
    }
    return out;
}

Buffer againChime(int length) {
    struct Partial {
        double ratio;
        double gain;
        double decayShare;  // of the note's decay
    };
    // A soft bell: mostly the fundamental, with a touch of the octave, twelfth and one
    // slightly stretched partial that gives the metal colour and dies quickly.
    constexpr std::array<Partial, 4> kPartials{
        {{1.0, 1.0, 1.0}, {2.0, 0.28, 0.5}, {3.0, 0.10, 0.33}, {4.16, 0.04, 0.2}}};
    struct Note {
        double frequency;  // Hz
        double at;         // s
        double decay;      // s
    };
    constexpr std::array<Note, 2> kNotes{{{783.99, 0.005, 0.28}, {659.26, 0.235, 0.33}}};  // G5, E5
    constexpr double kAttack = 0.004;                                                      // s
    constexpr double kTailFade = 0.180;                                                    // s

    Buffer out(static_cast<std::size_t>(length), 0.0f);
    for (int i = 0; i < length; ++i) {
        const double t = secondsAt(i);
        double s = 0;
        for (const Note& n : kNotes) {
            const double local = t - n.at;
            if (local < 0) continue;
            const double attack = riseCosine(local, kAttack);
            for (const Partial& p : kPartials) {
                s += p.gain * attack * exponentialDecay(local, n.decay * p.decayShare) *
                     std::sin(2 * kPi * n.frequency * p.ratio * local);
            }
        }
        out[static_cast<std::size_t>(i)] = static_cast<float>(s);
    }
    fadeOut(out, samplesFor(kTailFade * 1000));
    return out;
}

}  // namespace tressette::tools
