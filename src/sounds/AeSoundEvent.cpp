/*
 * Builds the report of a sound's state at the moment of dispatch, or re-labels an existing report.
 */
#include "sounds/AeSoundEvent.hpp"

#include "sounds/AeSound.hpp"

namespace tavorin::sounds {

// With 3 passes wanted and 1 done, repeatLeft is 2; the comparison keeps the unsigned subtraction
// from wrapping.
AeSoundEvent::AeSoundEvent(const std::string& type, const AeSound& sound, bool bubbles)
    : Event(type, bubbles),
      soundName(sound.name()),
      timesToPlay(sound.timesToPlay()),
      repeatCount(sound.repeatCount()),
      // An endless sound (0) has no play-throughs left to count.
      repeatLeft(sound.timesToPlay() > sound.repeatCount() ? sound.timesToPlay() - sound.repeatCount() : 0),
      loadedRatio(sound.loadedRatio()),
      loaded(sound.loaded()),
      error(sound.ioerror()) {}

AeSoundEvent::AeSoundEvent(const std::string& type, const AeSoundEvent& from) : AeSoundEvent(from) {
    // Assigning through the base replaces the type but leaves the copied sound data in place.
    static_cast<Event&>(*this) = Event(type, from.bubbles());
}

}  // namespace tavorin::sounds
