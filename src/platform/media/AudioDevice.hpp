#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/media/AudioSpec.hpp"

namespace tavorin::platform::media {

// The sound output, opened through SDL_mixer (which also decodes our sound files into its
// format). Where no sound card answers, it falls back to SDL's dummy driver, which stays
// silent but keeps real time, so everything timed by sound still happens on time.
class AudioDevice {
public:
    // Called on the audio thread for every buffer.
    using Render = std::function<void(std::int16_t* out, int frames)>;

    AudioDevice() = default;
    ~AudioDevice() { close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open(const AudioSpec& wanted, Render render);
    void close();
    // A paused device renders nothing; the output is silent.
    void setPaused(bool paused) { paused_ = paused; }

    bool isOpen() const { return open_; }
    const AudioSpec& spec() const { return spec_; }
    const std::string& driver() const { return driver_; }

private:
    static void hook(void* self, std::uint8_t* stream, int bytes);
    bool openMixer(const AudioSpec& wanted);

    Render render_;
    AudioSpec spec_;
    std::string driver_;
    std::atomic<bool> paused_{false};
    bool open_ = false;
    bool subsystem_ = false;
};

}  // namespace tavorin::platform::media
