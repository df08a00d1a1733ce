#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Loop.hpp"
#include "platform/media/AudioDevice.hpp"
#include "platform/media/AudioMixer.hpp"
#include "platform/media/SoundLoader.hpp"

namespace tavorin::platform::media {

class Sound;
class SoundChannel;

// The game thread's side of sound: owns the output, the mixer and the file loader, and turns
// what the audio and loader threads report into events on Sound and SoundChannel objects,
// always on the game thread (in a Loop step or in poll()), never on the thread that noticed.
//
// Drive::Device mixes on SDL's audio thread in real time (a real card, or SDL's dummy driver
// in headless runs). Drive::EngineClock keeps the device paused and mixes exactly as much
// sound as the engine clock moved on, so a run on a manual clock hears, and ends, every
// sound at the same engine time on every run.
//
// SDL_mixer's output is one per process: so is a SoundSystem. It must outlive the sounds,
// channels and video players made with it.
class SoundSystem {
public:
    enum class Drive { Device, EngineClock };
    using Capture = std::function<void(const std::int16_t* frames, int count)>;

    explicit SoundSystem(Drive drive = Drive::Device, AudioSpec spec = {});
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    void Dispose();

    bool isOpen() const { return device_.isOpen(); }
    Drive drive() const { return drive_; }
    const AudioSpec& spec() const { return spec_; }
    AudioMixer& mixer() { return mixer_; }

    // Adds an input step to the loop that delivers notifications every frame (and, on the
    // engine clock, mixes the frame's sound first). Dispose() or destruction removes it.
    void attach(core::Loop& loop);
    // Delivers whatever the audio and loader threads reported since the last call.
    void poll();
    // Drive::EngineClock: mixes `elapsed` worth of sound, then polls.
    void advance(core::Duration elapsed);
    // Blocks until a thread reports something or `timeout` passes; true when something came.
    bool waitForNotifications(core::Duration timeout);

    // The one volume over the whole output, 0..1 (every sound and video track under it).
    void setOutputVolume(double volume) { mixer_.setOutputVolume(volume); }
    double outputVolume() const { return mixer_.outputVolume(); }

    // Drive::EngineClock: receives every mixed buffer, to check what was heard.
    void setCapture(Capture capture) { capture_ = std::move(capture); }

private:
    friend class Sound;
    friend class SoundChannel;

    void track(AudioMixer::VoiceId voice, std::weak_ptr<SoundChannel> channel);
    SoundLoader::LoadId startLoad(const std::string& path, Sound& sound);
    void forgetLoad(SoundLoader::LoadId id);
    void signal();
    void deliverLoads();
    void deliverEnds();

    const Drive drive_;
    const AudioSpec spec_;
    // First in, last out: the loader thread may still signal while the members below go.
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    std::uint64_t signals_ = 0;
    std::uint64_t signalsSeen_ = 0;
    AudioMixer mixer_;
    AudioDevice device_;
    SoundLoader loader_;
    std::map<AudioMixer::VoiceId, std::weak_ptr<SoundChannel>> channels_;
    std::map<SoundLoader::LoadId, Sound*> loads_;
    Capture capture_;
    std::vector<std::int16_t> scratch_;
    core::Duration clockElapsed_{0};
    std::int64_t framesMixed_ = 0;
    core::Loop* loop_ = nullptr;
    core::StepId step_ = 0;
};

}  // namespace tavorin::platform::media
