/*
 * Opens SDL audio and SDL_mixer and feeds the output from the render callback through the music
 * hook. open works in stages, recorded in subsystem_ and open_, and close undoes just the stages
 * reached. The hook runs on the audio thread, so what it reads must be set before it is installed.
 */
#include "platform/media/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.hpp"

namespace tavorin::platform::media {

namespace {
constexpr int BUFFER_FRAMES = 1024;
constexpr const char* WHERE = "media/AudioDevice.cpp open";
}  // namespace

bool AudioDevice::openMixer(const AudioSpec& wanted) {
    // No format changes allowed: SDL converts to the hardware, we always mix 16-bit stereo.
    return Mix_OpenAudioDevice(wanted.rate, AUDIO_S16SYS, wanted.channels, BUFFER_FRAMES, nullptr, 0) == 0;
}

bool AudioDevice::open(const AudioSpec& wanted, Render render) {
    // Opening again replaces the current output.
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        core::Log::trace(WHERE, std::string("SDL audio cannot start: ") + SDL_GetError());
        return false;
    }
    subsystem_ = true;
    // A missing decoder is only logged; the output opens all the same.
    if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & (MIX_INIT_MP3 | MIX_INIT_OGG)) != (MIX_INIT_MP3 | MIX_INIT_OGG))
        core::Log::trace(WHERE, std::string("MP3 or OGG decoding is missing: ") + Mix_GetError());
    if (!openMixer(wanted)) {
        core::Log::trace(WHERE, std::string("no sound output, using the silent one: ") + Mix_GetError());
        // The current driver must be shut down before SDL can start the dummy one.
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") != 0 || !openMixer(wanted)) {
            core::Log::trace(WHERE, std::string("the silent sound output failed too: ") + Mix_GetError());
            close();
            return false;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    spec_ = wanted;
    // Must be stored before the hook goes in, as the audio thread may call it at once.
    render_ = std::move(render);
    open_ = true;
    // SDL_mixer's own channels stay unused; its music hook is where our mix enters the output.
    Mix_AllocateChannels(0);
    Mix_HookMusic(&AudioDevice::hook, this);
    return true;
}

void AudioDevice::hook(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    if (device->paused_) return;  // SDL_mixer has filled the buffer with silence
    // A frame is two 16-bit samples, 4 bytes, so 4096 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t) * 2);
    device->render_(reinterpret_cast<std::int16_t*>(stream), frames);
}

void AudioDevice::close() {
    if (open_) {
        // The hook is removed first, so that the audio thread stops using this object before the
        // mixer closes.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        open_ = false;
    }
    // Tested apart from open_, because a failed open can leave the subsystem running without a
    // mixer. A second close finds both flags false and does nothing.
    if (subsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

}  // namespace tavorin::platform::media
