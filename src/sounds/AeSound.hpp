#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/media/SoundTransform.hpp"
#include "sounds/SoundParam.hpp"

namespace tavorin::platform::media {
class Sound;
class SoundChannel;
}  // namespace tavorin::platform::media

namespace tavorin::sounds {

class AeSoundGroup;
class SoundManager;

// One sound registered with the manager under an id: its source, own volume, panning and
// mute, its group, how many play-throughs one play call gives (0: endless), and where it is.
// Each play-through is one channel of the platform. Its events go out on the manager.
// Made by SoundManager::addSound and destroyed by removeSound; it may be destroyed from inside
// one of its own notifications, so nothing of it is touched after a notification is sent.
class AeSound : public platform::core::EventDispatcher {
public:
    // `params` must hold a usable "sound" (the manager checks it before).
    AeSound(SoundManager& manager, std::string name, const SoundParams& params);
    ~AeSound() override;

    // The path of a file source.
    const std::optional<std::string>& soundUrl() const { return soundUrl_; }
    const std::string& Id() const { return name_; }
    const std::string& name() const { return name_; }

    // From startAt ms; a playing sound is stopped first, and resetV starts the count afresh.
    void play(bool resetV = true, double startAt = 0);
    void resume();
    void pause();
    void stop(bool full = true);
    void playAt(double position);

    double loadedRatio() const { return loadedRatio_; }
    bool loaded() const { return loaded_; }
    bool ioerror() const { return ioerror_; }
    double volume() const { return volume_; }
    double panning() const { return panning_; }
    bool mute() const { return mute_; }
    // The kept place, in ms, that resume() continues from.
    double position() const { return position_; }
    unsigned repeatCount() const { return repeatCount_; }
    unsigned timesToPlay() const { return timesToPlay_; }
    AeSoundGroup* group() const { return group_; }
    // The volume and pan last given to the platform; none before the first computation.
    const std::optional<platform::media::SoundTransform>& soundTransform() const { return transform_; }

private:
    friend class AeSoundGroup;
    friend class SoundManager;

    void setParams(const SoundParams& params);
    void setParam(const std::string& key, const SoundParam& value);
    void setSource(const SoundParam& source);
    void setVolume(double volume);
    void setPanning(double panning);
    void setMute(bool mute);
    void setGroupById(const std::string& groupID);
    void setGroup(AeSoundGroup* group) { group_ = group; }
    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    const platform::media::SoundTransform& refreshSoundTransform();
    void destroy();

    void reset();
    void onComplete();
    void onIOError(const std::string& reason);
    void onProgress(std::size_t bytesLoaded, std::size_t bytesTotal);
    void onLoaded();
    void startLoading();
    void dropChannel();

    SoundManager& manager_;
    std::string name_;
    unsigned timesToPlay_ = 1;
    unsigned repeatCount_ = 0;
    std::optional<platform::media::SoundTransform> transform_;
    std::shared_ptr<platform::media::Sound> sound_;
    bool ioerror_ = false;
    double loadedRatio_ = 0;
    bool loaded_ = false;
    AeSoundGroup* group_ = nullptr;
    bool playing_ = false;
    double position_ = 0;
    std::optional<std::string> soundUrl_;
    std::shared_ptr<platform::media::SoundChannel> channel_;
    double volume_ = 1;
    double panning_ = 0;
    bool mute_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool triggerSoundComplete_ = false;
    bool triggerRepeatComplete_ = false;
};

}  // namespace tavorin::sounds
