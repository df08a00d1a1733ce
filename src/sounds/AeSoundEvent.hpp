#pragma once

#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::sounds {

class AeSound;

// What happened to a sound, always dispatched on the sound manager. It copies what it reports
// from the sound, so a listener may remove the sound and still read the event.
class AeSoundEvent : public platform::core::Event {
public:
    static inline const std::string SOUND_ERROR = "SOUND_ERROR";
    static inline const std::string SOUND_COMPLETE = "SOUND_COMPLETE";
    static inline const std::string REPEAT_COMPLETE = "REPEAT_COMPLETE";
    static inline const std::string SOUND_LOADED = "SOUND_LOADED";
    static inline const std::string ALL_SOUNDS_LOADED = "ALL_SOUNDS_LOADED";

    AeSoundEvent(const std::string& type, const AeSound& sound, bool bubbles = false);
    // The same report under another type.
    AeSoundEvent(const std::string& type, const AeSoundEvent& from);

    std::string soundName;
    unsigned timesToPlay = 0;
    unsigned repeatCount = 0;
    unsigned repeatLeft = 0;
    double loadedRatio = 0;
    bool loaded = false;
    bool error = false;
};

}  // namespace tavorin::sounds
