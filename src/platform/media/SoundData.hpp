#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.hpp"
#include "platform/media/AudioSpec.hpp"

namespace tavorin::platform::media {

// A whole sound decoded to the mixer's format, shared read-only between the game thread and
// the voices that play it.
class SoundData {
public:
    SoundData(std::vector<std::int16_t> samples, AudioSpec spec);

    // Decodes a WAV, OGG Vorbis or MP3 file held in memory into the open output's format.
    // Returns null and fills `error` when the bytes are no sound SDL_mixer can read (or no
    // output is open to convert to).
    static std::shared_ptr<const SoundData> decode(const std::vector<std::uint8_t>& bytes, std::string& error);
    // Reads and decodes at once, for a loader that runs a file at a time (the asset queue's
    // loader for sounds); `error` names the file.
    static std::shared_ptr<const SoundData> fromFile(const std::string& path, std::string& error);

    const std::int16_t* samples() const { return samples_.data(); }
    std::int64_t frames() const { return frames_; }
    const AudioSpec& spec() const { return spec_; }
    core::Duration length() const;
    std::int64_t frameAt(double milliseconds) const;
    double millisecondsAt(std::int64_t frame) const;

private:
    std::vector<std::int16_t> samples_;
    AudioSpec spec_;
    std::int64_t frames_;
};

}  // namespace tavorin::platform::media
