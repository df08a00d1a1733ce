#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/TweenHandle.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "sounds/SoundParam.hpp"

namespace tavorin::platform::animation {
class Juggler;
}
namespace tavorin::platform::core {
class Loop;
}
namespace tavorin::platform::media {
class SoundSystem;
}

namespace tavorin::sounds {

class AeSound;
class AeSoundEvent;
class AeSoundGroup;

// The one sound manager: every sound of the game by a text id, in the volume groups "BGM",
// "SFX", "Ambiance" and "Music". A sound's effective volume is its own volume x its group's
// volume x the master volume, and 0 while the sound, its group or the master is muted; above
// that, muteGlobalSound silences the whole output. Operations on an id that is not registered
// write one log line and do nothing. Its events (AeSoundEvent) are dispatched on it.
class SoundManager : public platform::core::EventDispatcher {
public:
    // The output sounds play on and the loop whose animation phase runs the volume tweens,
    // for as long as this object lives (the app's whole run; a test's). Making one, or letting
    // it go, destroys the manager of the former output, whose sounds belong to that output.
    class Output {
    public:
        Output(platform::media::SoundSystem& system, platform::core::Loop& loop);
        ~Output();
        Output(const Output&) = delete;
        Output& operator=(const Output&) = delete;
    };

    static SoundManager& getInstance();
    // Releases every group and sound and forgets the instance; the next getInstance() builds
    // a new manager.
    void destroy();

    ~SoundManager() override;

    // Keeps the first sound when the id is already registered.
    void addSound(const std::string& id, const SoundParams& params);
    void addGroup(std::unique_ptr<AeSoundGroup> group);
    void removeGroup(const std::string& groupID);
    void moveSoundToGroup(const std::string& soundName, const std::string& groupID = "");
    AeSoundGroup* getGroup(const std::string& name) const;
    AeSound* getSound(const std::string& name) const;

    // From the sound's start at its own volume and play count: `volume` and `repeatCount` are
    // not used. With removeWhenFinish the sound is removed after its first play-through.
    void playSound(const std::string& id, double volume = 1, int repeatCount = 1, bool removeWhenFinish = false);
    void pauseSound(const std::string& id);
    void resumeSound(const std::string& id);
    void pauseAll();
    void resumeAll();
    void stopSound(const std::string& id);
    void removeSound(const std::string& id);
    // Removes every sound but those named.
    void removeAllSounds(std::initializer_list<std::string> keep = {});

    double masterVolume() const { return masterVolume_; }
    // A value outside 0 to 1 sets 1.
    void setMasterVolume(double volume);
    bool masterMute() const { return masterMute_; }
    void setMasterMute(bool mute);

    bool soundIsAdded(const std::string& id) const;
    bool soundIsPlaying(const std::string& id) const;
    bool soundIsPaused(const std::string& id) const;

    // The whole output at 0 (mute) or full volume; the volumes of sounds, groups and master
    // stay as they are.
    void muteGlobalSound(bool mute = true);

    void setVolume(const std::string& id, double volume);
    void setPanning(const std::string& id, double panning);
    void setMute(const std::string& id, bool mute);

    // Stops every playing sound but those named.
    void stopAllPlayingSounds(std::initializer_list<std::string> keep = {});

    // Moves the sound's own volume to `volume` over `tweenDuration` seconds. One tween per id:
    // a new one takes over from the value the former reached. A sound that is not playing is
    // not tweened.
    void tweenVolume(const std::string& id, double volume = 0, double tweenDuration = 2, bool removeOnComplete = false);
    // Fades one sound to 0 (it keeps playing) and another to fadeInVolume, starting that one
    // first, from its beginning, when it is not playing.
    void crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration = 2,
                   double fadeInVolume = 1);

private:
    friend class AeSound;

    struct VolumeTween {
        std::string id;
        double volume = 0;
        platform::animation::TweenHandle tween;
    };

    SoundManager(platform::media::SoundSystem* system, platform::core::Loop* loop);

    platform::media::SoundSystem* output() const { return system_; }
    void soundLoaded(AeSound& sound);
    void dispatchSoundEvent(const std::string& type, const AeSound& sound);
    // The sound of that id, or nullptr after the log line "<operation> sound <id> doesn't exist.".
    AeSound* find(const std::string& operation, const std::string& id) const;
    void refreshAll();
    void forgetTween(const std::string& id);
    void onTweenComplete(const std::string& id, bool removeOnComplete);
    void removeWhenFinished(const std::string& id);
    void release();

    static std::unique_ptr<SoundManager>& instance();
    static void setOutput(platform::media::SoundSystem* system, platform::core::Loop* loop);
    static platform::media::SoundSystem*& outputSystem();
    static platform::core::Loop*& outputLoop();

    platform::media::SoundSystem* system_;
    std::unique_ptr<platform::animation::Juggler> juggler_;
    std::map<std::string, std::unique_ptr<AeSound>> sounds_;
    std::vector<std::unique_ptr<AeSoundGroup>> groups_;
    double masterVolume_ = 1;
    bool masterMute_ = false;
    std::map<std::string, std::unique_ptr<VolumeTween>> tweens_;
    // The listeners of playSound's removeWhenFinish, by sound id.
    std::map<std::string, platform::core::ListenerId> removeOnFinish_;
};

}  // namespace tavorin::sounds
