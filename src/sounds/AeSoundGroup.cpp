/*
 * Keeps the two-way link between a group and its sounds, and has members recompute their volume
 * when the group changes. The group doesn't own the sounds; they unlink themselves when destroyed.
 */
#include "sounds/AeSoundGroup.hpp"

#include <algorithm>

#include "sounds/AeSound.hpp"

namespace tavorin::sounds {

AeSoundGroup::~AeSoundGroup() { destroy(); }

AeSound* AeSoundGroup::getSound(const std::string& name) const {
    const auto it = std::find_if(sounds_.begin(), sounds_.end(), [&](const AeSound* s) { return s->name() == name; });
    return it == sounds_.end() ? nullptr : *it;
}

void AeSoundGroup::setMute(bool mute) {
    mute_ = mute;
    applyChanges();
}

void AeSoundGroup::setVolume(double volume) {
    volume_ = volume;
    applyChanges();
}

void AeSoundGroup::applyChanges() {
    for (AeSound* sound : sounds_) sound->refreshSoundTransform();
}

// The old link is cut first, so a sound is never listed twice; joining its own group again moves
// it to the end.
void AeSoundGroup::addSound(AeSound& sound) {
    if (AeSoundGroup* current = sound.group(); current != nullptr && current->isadded(sound))
        current->removeSound(sound);
    sound.setGroup(this);
    sounds_.push_back(&sound);
}

bool AeSoundGroup::isadded(const AeSound& sound) const {
    return std::find(sounds_.begin(), sounds_.end(), &sound) != sounds_.end();
}

void AeSoundGroup::removeSound(AeSound& sound) {
    std::erase(sounds_, &sound);
    sound.setGroup(nullptr);
    // The link is already cleared, so the group's volume and mute no longer count.
    sound.refreshSoundTransform();
}

// removeSound() shortens the list, which ends the loop.
void AeSoundGroup::destroy() {
    while (!sounds_.empty()) removeSound(*sounds_.front());
}

}  // namespace tavorin::sounds
