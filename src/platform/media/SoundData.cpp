/*
 * Decodes sound files through SDL_mixer into 16-bit stereo samples in memory, and converts between
 * frames and time. SDL_mixer converts to the format of the open output, so the output must be open
 * before decode runs, and the sound takes on its rate. A failed decode returns null with the
 * reason in `error`.
 */
#include "platform/media/SoundData.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tavorin::platform::media {

// The parameter is moved from, so frames_ is counted from samples_, which must be declared before
// it. 88200 stereo samples make 44100 frames.
SoundData::SoundData(std::vector<std::int16_t> samples, AudioSpec spec)
    : samples_(std::move(samples)),
      spec_(spec),
      frames_(static_cast<std::int64_t>(samples_.size()) / std::max(1, spec.channels)) {}

std::shared_ptr<const SoundData> SoundData::decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        error = "no sound output is open";
        return nullptr;
    }
    if (format != AUDIO_S16SYS || channels != 2) {
        error = "the sound output is not 16-bit stereo";
        return nullptr;
    }
    // Reads straight from `bytes` without a copy. Empty input gives null here, and Mix_GetError
    // below then has the reason.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here: SDL_mixer leaves it open on some failures even when asked to close it.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // alen is in bytes: 8 bytes are 4 samples, or 2 stereo frames. Copying them out lets the chunk
    // be freed.
    std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return std::make_shared<SoundData>(std::move(samples), AudioSpec{rate, channels});
}

std::shared_ptr<const SoundData> SoundData::fromFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto data = decode(bytes, error);
    if (!data) error = path + " is no sound: " + error;
    return data;
}

// Multiplying first keeps the parts of a second in integer arithmetic: 22050 frames at 44100 Hz
// give 500000.
core::Duration SoundData::length() const { return core::Duration(frames_ * 1'000'000 / spec_.rate); }

std::int64_t SoundData::frameAt(double milliseconds) const {
    // At 44100 Hz, 500 ms is frame 22050. Negative times become 0, and times past the end become
    // frames_, one beyond the last frame.
    const auto frame = static_cast<std::int64_t>(std::llround(std::max(0.0, milliseconds) * spec_.rate / 1000.0));
    return std::min(frame, frames_);
}

double SoundData::millisecondsAt(std::int64_t frame) const { return static_cast<double>(frame) * 1000.0 / spec_.rate; }

}  // namespace tavorin::platform::media
