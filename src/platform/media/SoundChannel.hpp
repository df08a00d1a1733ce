#pragma once

#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/media/AudioMixer.hpp"
#include "platform/media/SoundData.hpp"
#include "platform/media/SoundTransform.hpp"

namespace tavorin::platform::media {

class SoundSystem;

// One play of a sound. "soundComplete" comes on the game thread after the last pass has
// sounded; stop() silences it without that event. Dropping the last reference does not stop
// it: a fire-and-forget effect plays to its end.
class SoundChannel : public core::EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(SoundSystem& system, double startMs, int loops, SoundTransform transform);

    // Milliseconds into the sound (within the current pass); kept after stop() and at the end.
    double position() const;
    void stop();
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);
    // Sounding, or waiting for its file to load.
    bool isPlaying() const { return state_ == State::Waiting || state_ == State::Playing; }

private:
    friend class Sound;
    friend class SoundSystem;
    enum class State { Waiting, Playing, Ended, Stopped };

    bool begin(std::shared_ptr<const SoundData> data, std::weak_ptr<SoundChannel> self);
    void ended();
    // Its sound will never load.
    void abandon();

    SoundSystem& system_;
    double startMs_;
    int loops_;
    SoundTransform transform_;
    std::shared_ptr<const SoundData> data_;
    AudioMixer::VoiceId voice_ = 0;
    State state_ = State::Waiting;
    double keptMs_ = 0;
};

}  // namespace tavorin::platform::media
