/*
 * Synthesises one note sample by sample and mixes it into an AudioBuffer. renderInto drives the
 * chain: an oscillator, optionally phase-modulated, feeds the optional filter, then the envelope,
 * then the left and right gains. Phases, filter history and noise state are local to the call, so
 * rendering a voice twice yields the same samples.
 */
#include "kit/SynthVoice.hpp"

#include "kit/ToolError.hpp"

#include <cmath>
#include <numbers>

namespace tavorin::tools::kit {

namespace {

// Robert Bristow-Johnson's biquad, recomputed as the cutoff sweeps.
class Biquad {
public:
    // Replaces the coefficients but keeps the history of past samples, so the sound runs on while
    // the cutoff moves. q is a divisor and must be above zero.
    void tune(const std::string& type, double cutoff, double q) {
        // The cap keeps w below pi, where alpha would fall to zero and the filter would lose its
        // damping.
        const double w = 2 * std::numbers::pi * std::min(cutoff, AudioBuffer::kRate * 0.45) / AudioBuffer::kRate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
        double b0, b1, b2;
        if (type == "lowpass") {
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        } else if (type == "highpass") {
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        } else if (type == "bandpass") {
            b0 = alpha, b1 = 0, b2 = -alpha;
        } else {
            throw ToolError(type, "no such filter (lowpass, highpass, bandpass)");
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }
    double process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double oscillator(const std::string& wave, double phase, unsigned& noise) {
    // phase counts cycles, not radians. floor also wraps the negative values that modulation can
    // produce: -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2 * std::numbers::pi * p);
    if (wave == "triangle") return 4 * std::abs(p - 0.5) - 1;
    if (wave == "square") return p < 0.5 ? 0.8 : -0.8;
    if (wave == "saw") return 2 * p - 1;
    if (wave == "noise") {
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits run from 0 to 16777215, which maps to -1 up to just under 1. Phase
        // plays no part, so glide and FM leave noise unchanged.
        return static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
    }
    throw ToolError(wave, "no such wave (sine, triangle, square, saw, noise)");
}

}  // namespace

double SynthVoice::envelope(double t) const {
    if (t < 0) return 0;
    auto held = [this](double u) {
        // With a zero attack or decay its test cannot succeed, so neither division by zero is
        // reached.
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < duration) return held(t);
    const double r = t - duration;
    // The release falls from the level actually reached, not from sustain: an attack of 0.1 cut
    // off at 0.05 fades from 0.5, without a jump.
    return r >= release ? 0 : held(duration) * (1 - r / release);
}

void SynthVoice::renderInto(AudioBuffer& buffer) const {
    const auto first = static_cast<std::size_t>(std::llround(at * AudioBuffer::kRate));
    const auto count = static_cast<std::size_t>(std::ceil((duration + release) * AudioBuffer::kRate));
    // Constant-power panning: the centre gives both sides about 0.707 of the gain, and -1 gives
    // the left all of it.
    const double leftGain = gain * std::cos((pan + 1) * std::numbers::pi / 4);
    const double rightGain = gain * std::sin((pan + 1) * std::numbers::pi / 4);
    Biquad biquad;
    unsigned noise = seed;
    double phase = 0, modPhase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / AudioBuffer::kRate;
        const double progress = std::min(1.0, t / duration);
        // Glides by equal ratios, as pitch is heard: 440 to 880 passes about 622 halfway. The
        // target then holds through the release.
        const double f = glideTo > 0 ? frequency * std::pow(glideTo / frequency, progress) : frequency;
        // Retuning every 32 samples saves work; sample 0 is included, so the filter is set before
        // its first use.
        if (!filter.empty() && i % 32 == 0) {
            const double c = cutoffTo > 0 ? cutoff * std::pow(cutoffTo / cutoff, progress) : cutoff;
            biquad.tune(filter, c, resonance);
        }
        double offset = 0;
        if (fmRatio > 0) {
            // fmIndex is in radians; dividing by 2 pi turns the offset into the cycles that
            // oscillator takes.
            offset = fmIndex * std::exp(-fmDecay * t) * std::sin(2 * std::numbers::pi * modPhase) / (2 * std::numbers::pi);
            modPhase += f * fmRatio / AudioBuffer::kRate;
        }
        double sample = oscillator(wave, phase + offset, noise);
        // Summing small steps keeps the wave continuous while f changes, which f * t would not.
        phase += f / AudioBuffer::kRate;
        if (!filter.empty()) sample = biquad.process(sample);
        sample *= envelope(t);
        buffer.add(first + i, static_cast<float>(sample * leftGain), static_cast<float>(sample * rightGain));
    }
}

}  // namespace tavorin::tools::kit
