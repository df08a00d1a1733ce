#pragma once

#include "kit/AudioBuffer.hpp"

#include <string>

namespace tavorin::tools::kit {

// One sounding note: an oscillator (or noise) with a pitch glide, optional FM, an ADSR envelope,
// a resonant filter with a cutoff sweep, gain and pan. Times in seconds, frequencies in hertz.
struct SynthVoice {
    double at = 0;        // start
    double duration = 0.2;  // gate length; the release follows it
    std::string wave = "sine";  // sine, triangle, square, saw, noise
    double frequency = 440;
    double glideTo = 0;   // 0: no glide; else the frequency reached at the end of the gate
    double gain = 0.5;
    double pan = 0;       // -1 left to 1 right
    double attack = 0.005, decay = 0.05, sustain = 0.8, release = 0.05;
    double fmRatio = 0, fmIndex = 0, fmDecay = 0;  // modulator at frequency x ratio; index falls by fmDecay
    std::string filter;   // "", lowpass, highpass, bandpass
    double cutoff = 2000, cutoffTo = 0, resonance = 0.7;
    unsigned seed = 1;    // noise is repeatable

    // Renders the note into buffer, mixed with what is there.
    void renderInto(AudioBuffer& buffer) const;
    double end() const { return at + duration + release; }

private:
    double envelope(double t) const;
};

}  // namespace tavorin::tools::kit
