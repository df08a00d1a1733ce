/*
 * Mixes stereo samples into two float arrays of equal length and moves them to and from WAV files.
 * Sounds are added sample by sample and may pass full scale on the way; normalising then brings
 * the loudest sample to a chosen level, and writing clamps what is still too loud. The writer and
 * the reader share one fixed layout, a 44-byte header followed by left and right samples in turn.
 */
#include "kit/AudioBuffer.hpp"

#include "kit/ToolError.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace tavorin::tools::kit {

namespace {

// WAV numbers are stored low byte first; writing byte by byte gives that order on any machine.
void put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Clamping comes first, since a louder value would overflow 16 bits. The scale is 32767 on both
// sides, so -1 becomes -32767.
std::int16_t toPcm(float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
}

}  // namespace

void AudioBuffer::add(std::size_t frame, float l, float r) {
    if (frame >= frames()) {
        // An empty buffer must return here even when wrapping, or the remainder below would divide
        // by zero. In a loop of 100 frames, frame 105 lands on frame 5.
        if (!wrap_ || frames() == 0) return;
        frame %= frames();
    }
    left_[frame] += l;
    right_[frame] += r;
}

float AudioBuffer::peak() const {
    float most = 0.f;
    for (std::size_t i = 0; i < frames(); ++i) most = std::max({most, std::abs(left_[i]), std::abs(right_[i])});
    return most;
}

void AudioBuffer::normalise(double decibels) {
    const float loudest = peak();
    // Silence has no level to scale from, and dividing by it would fail.
    if (loudest <= 0.f) return;
    // Decibels are signed: 0 puts the peak at 1.0, and -6 at about 0.501. Both channels share one
    // gain, which keeps their balance.
    const float gain = static_cast<float>(std::pow(10.0, decibels / 20.0)) / loudest;
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

void AudioBuffer::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw ToolError(path, "cannot write the sound");
    // A frame is two channels of two bytes, so one second takes 44100 x 4 = 176400 bytes.
    const std::uint32_t bytes = static_cast<std::uint32_t>(frames() * 4);
    out.write("RIFF", 4);
    // Counts everything after this field: the remaining 36 header bytes and the samples.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 2);
    put32(out, kRate);
    put32(out, kRate * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (std::size_t i = 0; i < frames(); ++i) {
        put16(out, static_cast<std::uint16_t>(toPcm(left_[i])));
        put16(out, static_cast<std::uint16_t>(toPcm(right_[i])));
    }
    if (!out) throw ToolError(path, "cannot write the sound");
}

// Reads back what writeWav writes (16-bit stereo PCM at 44.1 kHz), for checks.
AudioBuffer AudioBuffer::readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened yields no data and ends up here as well.
    if (data.size() < 44 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0) {
        throw ToolError(path, "not a WAV file");
    }
    std::int16_t channels, bits;
    std::memcpy(&channels, data.data() + 22, 2);
    std::memcpy(&bits, data.data() + 34, 2);
    if (channels != 2 || bits != 16) throw ToolError(path, "not 16-bit stereo");
    // Leftover bytes that don't make up a whole frame are dropped.
    const std::size_t frames = (data.size() - 44) / 4;
    AudioBuffer buffer(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t l, r;
        std::memcpy(&l, data.data() + 44 + i * 4, 2);
        std::memcpy(&r, data.data() + 46 + i * 4, 2);
        // Divides by the same 32767 that toPcm multiplies by, so full scale comes back as exactly
        // 1.
        buffer.left_[i] = l / 32767.f;
        buffer.right_[i] = r / 32767.f;
    }
    return buffer;
}

}  // namespace tavorin::tools::kit
