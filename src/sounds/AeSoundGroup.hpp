#pragma once

#include <string>
#include <vector>

namespace tavorin::sounds {

class AeSound;
class SoundManager;

// A volume group: its volume and mute weigh on every member's effective volume. A sound is a
// member of at most one group; the group lists its members and each member knows its group.
class AeSoundGroup {
public:
    static inline const std::string BGM = "BGM";
    static inline const std::string SFX = "SFX";
    static inline const std::string UI = "UI";
    static inline const std::string Ambiance = "Ambiance";
    static inline const std::string Music = "Music";

    virtual ~AeSoundGroup();
    AeSoundGroup(const AeSoundGroup&) = delete;
    AeSoundGroup& operator=(const AeSoundGroup&) = delete;

    // A copy: the members in the order they joined.
    std::vector<AeSound*> getAllSounds() const { return sounds_; }
    AeSound* getSound(const std::string& name) const;

    bool mute() const { return mute_; }
    void setMute(bool mute);
    double volume() const { return volume_; }
    void setVolume(double volume);
    const std::string& groupID() const { return groupID_; }

protected:
    explicit AeSoundGroup(std::string groupID) : groupID_(std::move(groupID)) {}
    // Every member takes its effective volume again.
    void applyChanges();

private:
    friend class AeSound;
    friend class SoundManager;

    void addSound(AeSound& sound);
    bool isadded(const AeSound& sound) const;
    void removeSound(AeSound& sound);
    void destroy();

    std::string groupID_;
    double volume_ = 1;
    bool mute_ = false;
    std::vector<AeSound*> sounds_;
};

}  // namespace tavorin::sounds
