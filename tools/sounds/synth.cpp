// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace tressette::tools {

// Builds and shapes mono sample buffers. Noise or a short pulse is the raw material, a Biquad or
// the two-pole recursion in resonate colours it, and the envelope, fade, mix and scaling helpers
// finish it. The whole-buffer filters return a new buffer of the same size, while the fades,
// mixing and scaling change theirs in place. Fade lengths and mix offsets count samples, so
// milliseconds are first rounded to the nearest sample: 0.6 ms is 26.46 samples and gives 26.
int samplesFor(double milliseconds) {
    return static_cast<int>(std::lround(milliseconds * kSampleRate / 1000.0));
}

float Noise::next() {
    // The state moves by a fixed step and only the scrambled copy z is used for output, so the
    // sequence depends on the seed and the number of draws alone. Successive block calls on one
    // Noise continue it and give different stretches.
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 24 bits give an exact float in [0, 1).
    const float unit = static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
    return 2.0f * unit - 1.0f;
}

Buffer Noise::block(int length) {
    Buffer b(static_cast<std::size_t>(length));
    for (float& s : b) s = next();
    return b;
}

// Dividing by a0 here lets process leave that term out. The signal history is untouched, so a
// sweep can change coefficients without restarting the filter.
void Biquad::setNormalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowPass(double frequency, double q) {
    const double w = 2.0 * kPi * frequency / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setNormalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setHighPass(double frequency, double q) {
    const double w = 2.0 * kPi * frequency / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setNormalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setBandPass(double frequency, double q) {
    const double w = 2.0 * kPi * frequency / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    setNormalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot must be filled before the newer one is overwritten, or both would hold the
    // same sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

namespace {

// Taking the filter by value gives each run its own history, which starts at zero because the
// callers have only set coefficients.
Buffer runFilter(const Buffer& in, Biquad filter) {
    Buffer out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = filter.process(in[i]);
    return out;
}

}  // namespace

Buffer lowPass(const Buffer& in, double frequency, double q) {
    Biquad f;
    f.setLowPass(frequency, q);
    return runFilter(in, f);
}

Buffer highPass(const Buffer& in, double frequency, double q) {
    Biquad f;
    f.setHighPass(frequency, q);
    return runFilter(in, f);
}

Buffer bandPass(const Buffer& in, double frequency, double q) {
    Biquad f;
    f.setBandPass(frequency, q);
    return runFilter(in, f);
}

Buffer resonate(const Buffer& excitation, double frequency, double decay) {
    // Two-pole resonator: poles at radius r and angle w give a sinusoid at `frequency` that
    // decays by 1/e every `decay` seconds.
    const double r = std::exp(-1.0 / (decay * kSampleRate));
    const double w = 2.0 * kPi * frequency / kSampleRate;
    // These feedback terms are added, the opposite sign convention to Biquad. For a decay of 0.032
    // s, r is about 0.99929, which falls to 1/e after about 1411 samples.
    const double a1 = 2.0 * r * std::cos(w);
    const double a2 = -r * r;
    // Scale so that a unit impulse starts the ringing at about unit amplitude.
    const double gain = std::sin(w);
    Buffer out(excitation.size());
    double y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < excitation.size(); ++i) {
        const double y = gain * excitation[i] + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y);
    }
    return out;
}

double riseCosine(double t, double length) {
    // Testing both ends first keeps a zero length out of the division and turns the rise into a
    // step. Only the ratio t / length matters, so the fades can pass sample counts instead of
    // seconds.
    if (t <= 0) return 0;
    if (t >= length) return 1;
    return 0.5 - 0.5 * std::cos(kPi * t / length);
}

double exponentialDecay(double t, double decay) {
    return t < 0 ? 0 : std::exp(-t / decay);
}

void mixInto(Buffer& target, const Buffer& source, int offset, double gain) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::size_t j = static_cast<std::size_t>(offset) + i;
        // Whatever runs past the end of the target is dropped; the target never grows.
        if (j >= target.size()) break;
        target[j] += static_cast<float>(gain * source[i]);
    }
}

void fadeIn(Buffer& b, int length) {
    const int n = std::min<int>(length, static_cast<int>(b.size()));
    for (int i = 0; i < n; ++i)
        b[static_cast<std::size_t>(i)] *= static_cast<float>(riseCosine(i, length));
}

void fadeOut(Buffer& b, int length) {
    const int size = static_cast<int>(b.size());
    const int n = std::min(length, size);
    for (int i = 0; i < n; ++i) {
        // The last sample lands exactly on zero.
        b[static_cast<std::size_t>(size - 1 - i)] *= static_cast<float>(riseCosine(i, length));
    }
}

double peakOf(const Buffer& b) {
    double peak = 0;
    for (float s : b) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

void scaleToPeak(Buffer& b, double peak) {
    const double current = peakOf(b);
    // A silent or empty buffer has no peak to divide by and stays as it is.
    if (current <= 0) return;
    const double k = peak / current;
    for (float& s : b) s = static_cast<float>(s * k);
}

}  // namespace tressette::tools
