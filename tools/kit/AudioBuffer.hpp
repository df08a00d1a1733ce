#pragma once

#include <string>
#include <vector>

namespace tavorin::tools::kit {

// Stereo samples in floats at 44.1 kHz, mixed freely and scaled to a safe peak before writing.
class AudioBuffer {
public:
    static constexpr int kRate = 44100;

    explicit AudioBuffer(std::size_t frames, bool wrap = false) : left_(frames), right_(frames), wrap_(wrap) {}

    std::size_t frames() const { return left_.size(); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
    // Mixes one sample in. Past the end it is dropped, or, for a loop, added at the start so the
    // tail of the last notes sounds under the first ones.
    void add(std::size_t frame, float left, float right);
    float left(std::size_t frame) const { return left_[frame]; }
    float right(std::size_t frame) const { return right_[frame]; }

    float peak() const;
    // Scales everything so that the loudest sample sits at decibels below full scale.
    void normalise(double decibels);
    void writeWav(const std::string& path) const;
    static AudioBuffer readWav(const std::string& path);

private:
    std::vector<float> left_, right_;
    bool wrap_;
};

}  // namespace tavorin::tools::kit
