// SPDX-License-Identifier: GPL-3.0-or-later
// Small offline synthesis kit for the effect generator: a seeded noise source, biquad filters,
// two-pole modal resonators and envelope shapes. Everything works on mono float buffers.
#pragma once

#include <cstdint>
#include <vector>

namespace tressette::tools {

constexpr double kSampleRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Number of samples in a span of milliseconds.
int samplesFor(double milliseconds);

// White noise from a fixed seed (SplitMix64), identical on every platform and run.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    // A value uniformly spread over [-1, 1).
    float next();
    Buffer block(int length);

  private:
    std::uint64_t state_;
};

// A second-order filter with the usual low-pass, high-pass and band-pass responses. The
// coefficients may be changed between samples, which is how the sweeping effects are made.
class Biquad {
  public:
    void setLowPass(double frequency, double q);
    void setHighPass(double frequency, double q);
    // Band-pass with a peak gain of one at the centre frequency.
    void setBandPass(double frequency, double q);
    float process(float x);

  private:
    void setNormalised(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a whole buffer through a fixed low-pass, high-pass or band-pass filter.
Buffer lowPass(const Buffer& in, double frequency, double q = 0.7071);
Buffer highPass(const Buffer& in, double frequency, double q = 0.7071);
Buffer bandPass(const Buffer& in, double frequency, double q);

// One vibrating mode of a struck body: a decaying sinusoid driven by the input signal.
// `decay` is the time in seconds in which the ringing falls to 1/e.
Buffer resonate(const Buffer& excitation, double frequency, double decay);

// Envelope pieces, all evaluated at a time in seconds.
double riseCosine(double t, double length);  // 0 -> 1 over `length`, smooth at both ends
double exponentialDecay(double t, double decay);

// In-place helpers on buffers.
void mixInto(Buffer& target, const Buffer& source, int offset, double gain);
void fadeIn(Buffer& b, int length);
void fadeOut(Buffer& b, int length);
double peakOf(const Buffer& b);
void scaleToPeak(Buffer& b, double peak);

}  // namespace tressette::tools
