/*
 * Owns the sounds and groups, routes calls to them by id, and fades volumes with tweens on its own
 * juggler. One shared manager is made on demand from the output installed beforehand, and changing
 * the output destroys it. Sounds report back here: a finished load or pass becomes an event on
 * this object, and a failed load ends in removal. Sounds, tween records and removal listeners are
 * kept under the same id, so removeSound() has to clear all three.
 */
#include "sounds/SoundManager.hpp"

#include <algorithm>

#include "platform/animation/Juggler.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/core/Log.hpp"
#include "platform/media/SoundSystem.hpp"
#include "sounds/AeSound.hpp"
#include "sounds/AeSoundEvent.hpp"
#include "sounds/AmbianceGroup.hpp"
#include "sounds/BGMGroup.hpp"
#include "sounds/MusicGroup.hpp"
#include "sounds/SFXGroup.hpp"

namespace tavorin::sounds {

using platform::animation::Property;
using platform::animation::Tween;
using platform::core::Event;
using platform::core::Log;

namespace {
constexpr const char* kWhere = "sounds/SoundManager.cpp";

bool kept(std::initializer_list<std::string> keep, const std::string& id) {
    return std::find(keep.begin(), keep.end(), id) != keep.end();
}
}  // namespace

SoundManager::Output::Output(platform::media::SoundSystem& system, platform::core::Loop& loop) {
    // The output stays installed for the life of this object; its destructor takes it away again
    // along with any living manager.
    setOutput(&system, &loop);
}

SoundManager::Output::~Output() { setOutput(nullptr, nullptr); }

// The static sits inside the function, so it is created on first use, whatever the order in which
// other statics are set up.
std::unique_ptr<SoundManager>& SoundManager::instance() {
    static std::unique_ptr<SoundManager> manager;
    return manager;
}

platform::media::SoundSystem*& SoundManager::outputSystem() {
    static platform::media::SoundSystem* system = nullptr;
    return system;
}

platform::core::Loop*& SoundManager::outputLoop() {
    static platform::core::Loop* loop = nullptr;
    return loop;
}

void SoundManager::setOutput(platform::media::SoundSystem* system, platform::core::Loop* loop) {
    // The living manager holds the old system and loop, so it goes before they are replaced. The
    // next getInstance() builds one with the new pair.
    if (instance()) instance()->destroy();
    outputSystem() = system;
    outputLoop() = loop;
}

// A reference from here is good until destroy() or a change of output; a later call then makes a
// new manager with no sounds.
SoundManager& SoundManager::getInstance() {
    if (!instance()) instance().reset(new SoundManager(outputSystem(), outputLoop()));
    return *instance();
}

SoundManager::SoundManager(platform::media::SoundSystem* system, platform::core::Loop* loop)
    : system_(system),
      juggler_(loop != nullptr ? std::make_unique<platform::animation::Juggler>(*loop)
                               : std::make_unique<platform::animation::Juggler>()) {
    // Without an output everything can still be registered and queried, so callers need no special
    // case.
    if (system_ == nullptr) Log::trace(kWhere, "no sound output: sounds are registered but stay silent");
    groups_.push_back(std::make_unique<BGMGroup>());
    groups_.push_back(std::make_unique<SFXGroup>());
    groups_.push_back(std::make_unique<AmbianceGroup>());
    groups_.push_back(std::make_unique<MusicGroup>());
}

SoundManager::~SoundManager() { release(); }

// Tweens and listeners go first, so that nothing reacts while the sounds are torn down. Running it
// twice does no harm, as the second run finds the containers empty; destroy() on the shared
// instance does just that through the destructor.
void SoundManager::release() {
    for (auto& [id, record] : tweens_) record->tween.kill();
    tweens_.clear();
    removeAllEventListeners();
    removeOnFinish_.clear();
    // Sounds go while their groups still exist, so that each leaves its group in order.
    while (!sounds_.empty()) {
        // The sound leaves the map before its destructor runs at the end of the pass. That
        // destructor still reads the master volume and its group, so both must exist here.
        std::unique_ptr<AeSound> gone = std::move(sounds_.begin()->second);
        sounds_.erase(sounds_.begin());
    }
    groups_.clear();
}

void SoundManager::destroy() {
    // This object may be the instance: it lives until the end of this call.
    std::unique_ptr<SoundManager> self = instance().get() == this ? std::move(instance()) : nullptr;
    release();
}

// The common lookup for operations on an id: an unknown id is logged under the operation's name
// and gives null, which callers treat as nothing to do.
AeSound* SoundManager::find(const std::string& operation, const std::string& id) const {
    const auto it = sounds_.find(id);
    if (it != sounds_.end()) return it->second.get();
    Log::trace(kWhere, operation + " sound " + id + " doesn't exist.");
    return nullptr;
}

void SoundManager::addSound(const std::string& id, const SoundParams& params) {
    const auto entry = params.find("sound");
    const SoundParam* source = entry == params.end() ? nullptr : &entry->second;
    // Two cases are refused here: no "sound" entry, and a data entry whose pointer is null.
    if (source == nullptr || (source->data() != nullptr && *source->data() == nullptr)) {
        Log::trace(kWhere,
                   "SoundManager addSound() sound:" + id + "can't be added with no sound definition in the params.");
        return;
    }
    // A value that is neither path nor data, such as a number given by mistake, is no source.
    // AeSound relies on this check and doesn't repeat it.
    if (source->path() == nullptr && source->data() == nullptr) {
        Log::trace(kWhere, "SoundManager addSound() sound:" + id + " can't be added: " + source->text() +
                               " is no sound source");
        return;
    }
    // The sound already registered keeps its state; the new parameters are dropped.
    if (sounds_.contains(id)) {
        Log::trace(kWhere, "SoundManager addSound() sound " + id + " already exists.");
        return;
    }
    sounds_.emplace(id, std::make_unique<AeSound>(*this, id, params));
}

void SoundManager::addGroup(std::unique_ptr<AeSoundGroup> group) {
    if (group) groups_.push_back(std::move(group));
}

// The sounds of the group stay registered; they lose its volume and mute.
void SoundManager::removeGroup(const std::string& groupID) {
    const auto it =
        std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g->groupID() == groupID; });
    if (it == groups_.end()) {
        Log::trace(kWhere, "Sound Manager : group " + groupID + " not found for removal.");
        return;
    }
    // The group is taken out of the list before it is destroyed at the end of the call, when its
    // destructor unlinks the members still in it.
    std::unique_ptr<AeSoundGroup> gone = std::move(*it);
    groups_.erase(it);
}

void SoundManager::moveSoundToGroup(const std::string& soundName, const std::string& groupID) {
    if (AeSound* sound = find("moveSoundToGroup", soundName)) sound->setGroupById(groupID);
}

// Should two groups share an id, the one added first is found.
AeSoundGroup* SoundManager::getGroup(const std::string& name) const {
    const auto it = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g->groupID() == name; });
    if (it != groups_.end()) return it->get();
    Log::trace(kWhere, "Sound Manager : group " + name + " doesn't exist.");
    return nullptr;
}

AeSound* SoundManager::getSound(const std::string& name) const { return find("getSound", name); }

void SoundManager::playSound(const std::string& id, double, int, bool removeWhenFinish) {
    AeSound* sound = find("playSound", id);
    if (sound == nullptr) return;
    if (removeWhenFinish) {
        // Without this flag the sound sends no SOUND_COMPLETE, and the listener set up next would
        // never run.
        sound->triggerSoundComplete_ = true;
        removeWhenFinished(id);
    }
    sound->play();
}

void SoundManager::removeWhenFinished(const std::string& id) {
    // One listener per id is enough, however often the sound is played.
    if (removeOnFinish_.contains(id)) return;
    removeOnFinish_[id] = addEventListener(AeSoundEvent::SOUND_COMPLETE, [this, id](Event& e) {
        const auto* event = dynamic_cast<const AeSoundEvent*>(&e);
        // The manager carries the events of all its sounds, so the name has to be compared.
        if (event != nullptr && event->soundName == id) removeSound(id);
    });
}

void SoundManager::pauseSound(const std::string& id) {
    if (AeSound* sound = find("pauseSound", id)) sound->pause();
}

void SoundManager::resumeSound(const std::string& id) {
    if (AeSound* sound = find("resumeSound", id)) sound->resume();
}

void SoundManager::pauseAll() {
    for (auto& [id, sound] : sounds_)
        if (sound->playing()) sound->pause();
}

// This also wakes sounds that were paused one by one through pauseSound(), not just those from
// pauseAll().
void SoundManager::resumeAll() {
    for (auto& [id, sound] : sounds_)
        if (sound->paused()) sound->resume();
}

void SoundManager::stopSound(const std::string& id) {
    if (AeSound* sound = find("stopSound", id)) sound->stop();
}

void SoundManager::removeSound(const std::string& id) {
    // For an unknown id this logs the miss, and the lookup below then returns.
    stopSound(id);
    const auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    // The fade and the removal listener are tied to the id. Left behind, they would act on a later
    // sound registered under the same id.
    forgetTween(id);
    if (const auto listener = removeOnFinish_.find(id); listener != removeOnFinish_.end()) {
        removeEventListener(listener->second);
        removeOnFinish_.erase(listener);
    }
    // Out of the map before it goes, so that nothing it does on its way finds it.
    std::unique_ptr<AeSound> gone = std::move(it->second);
    sounds_.erase(it);
}

void SoundManager::removeAllSounds(std::initializer_list<std::string> keep) {
    // Ids are collected first, since removeSound() erases from the map and would break a loop
    // running over it.
    std::vector<std::string> ids;
    for (const auto& [id, sound] : sounds_)
        if (!kept(keep, id)) ids.push_back(id);
    for (const std::string& id : ids) removeSound(id);
}

void SoundManager::setMasterVolume(double volume) {
    // Anything outside 0 to 1 becomes full volume, not the nearest limit: 1.5 and -0.2 both give
    // 1. NaN fails the comparisons and gives 1 too.
    const double taken = volume >= 0 && volume <= 1 ? volume : 1;
    if (taken == masterVolume_) return;
    masterVolume_ = taken;
    refreshAll();
}

void SoundManager::setMasterMute(bool mute) {
    if (mute == masterMute_) return;
    masterMute_ = mute;
    refreshAll();
}

void SoundManager::refreshAll() {
    for (auto& [id, sound] : sounds_) sound->refreshSoundTransform();
}

bool SoundManager::soundIsAdded(const std::string& id) const { return sounds_.contains(id); }

bool SoundManager::soundIsPlaying(const std::string& id) const {
    const AeSound* sound = find("soundIsPlaying", id);
    return sound != nullptr && sound->playing();
}

bool SoundManager::soundIsPaused(const std::string& id) const {
    const AeSound* sound = find("soundIsPaused", id);
    return sound != nullptr && sound->paused();
}

// This acts on the output as a whole and leaves masterMute_ and the sounds' own volumes untouched.
// Without an output it does nothing.
void SoundManager::muteGlobalSound(bool mute) {
    if (system_ != nullptr) system_->setOutputVolume(mute ? 0 : 1);
}

void SoundManager::setVolume(const std::string& id, double volume) {
    if (AeSound* sound = find("setVolume", id)) sound->setVolume(volume);
}

void SoundManager::setPanning(const std::string& id, double panning) {
    if (AeSound* sound = find("setPanning", id)) sound->setPanning(panning);
}

void SoundManager::setMute(const std::string& id, bool mute) {
    if (AeSound* sound = find("setMute", id)) sound->setMute(mute);
}

// Stopped sounds stay registered, so the map can be walked directly, unlike in removeAllSounds().
void SoundManager::stopAllPlayingSounds(std::initializer_list<std::string> keep) {
    for (auto& [id, sound] : sounds_)
        if (sound->playing() && !kept(keep, id)) sound->stop();
}

void SoundManager::tweenVolume(const std::string& id, double volume, double tweenDuration, bool removeOnComplete) {
    AeSound* sound = find("tweenVolume", id);
    if (sound == nullptr) return;
    std::unique_ptr<VolumeTween>& record = tweens_[id];
    // A fade started while another is running reuses the record and goes on from the volume
    // reached: a fade from 1 to 0 cut short at 0.4 continues from 0.4.
    if (!record) record = std::make_unique<VolumeTween>(VolumeTween{id, sound->volume(), {}});
    // The former tween has to end first, or two tweens would write the same volume.
    record->tween.kill();
    if (!sound->playing()) {
        Log::trace(kWhere, "the sound " + id + " is not playing");
        return;
    }
    // The record lives on the heap, so this pointer stays good when the map changes, for as long
    // as the entry itself is kept.
    VolumeTween* tweened = record.get();
    // A duration that is no positive number (NaN included) gives the target at once.
    const auto duration = tweenDuration > 0 ? platform::core::Seconds(tweenDuration) : platform::core::Duration::zero();
    // The tween changes the number in the record, and onUpdate passes it on after looking the
    // sound up by id. A sound that has been removed is thus skipped instead of reached through a
    // stale pointer.
    const auto handle =
        juggler_->add(Tween(tweened, duration)
                          .to(Property::of("volume", tweened->volume), volume)
                          .onUpdate([this, tweened] {
                              if (const auto it = sounds_.find(tweened->id); it != sounds_.end())
                                  it->second->setVolume(tweened->volume);
                          })
                          .onComplete([this, id, removeOnComplete] { onTweenComplete(id, removeOnComplete); })
                          .bind(aliveToken()));
    // A tween of no length has already completed, and its record is gone.
    if (const auto it = tweens_.find(id); it != tweens_.end() && it->second.get() == tweened) tweened->tween = handle;
}

void SoundManager::onTweenComplete(const std::string& id, bool removeOnComplete) {
    // The record goes first, so removeSound() finds no tween left to kill.
    tweens_.erase(id);
    if (removeOnComplete) removeSound(id);
}

void SoundManager::forgetTween(const std::string& id) {
    const auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    // The tween works on the record's volume, so it is killed before the record is freed.
    it->second->tween.kill();
    tweens_.erase(it);
}

void SoundManager::crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration,
                             double fadeInVolume) {
    // tweenVolume() needs a playing sound, so the incoming one is started first; one already
    // playing isn't restarted. The direct lookup leaves the report of an unknown id to
    // tweenVolume().
    if (const auto in = sounds_.find(fadeInId); in != sounds_.end() && !in->second->playing()) playSound(fadeInId);
    tweenVolume(fadeOutId, 0, tweenDuration);
    tweenVolume(fadeInId, fadeInVolume, tweenDuration);
}

// Announces one loaded sound, then checks whether that was the last one outstanding. Sounds made
// from data count as loaded from the start, while a file that was never played holds the second
// event back.
void SoundManager::soundLoaded(AeSound& sound) {
    AeSoundEvent loaded(AeSoundEvent::SOUND_LOADED, sound);
    const auto alive = aliveToken();
    dispatchEvent(loaded);
    // A listener may have destroyed the manager, and its map with it.
    if (alive.expired()) return;
    const bool all =
        std::all_of(sounds_.begin(), sounds_.end(), [](const auto& entry) { return entry.second->loaded(); });
    if (!all) return;
    // This is built from the first event, not from the sound, which a listener may have removed in
    // the meantime.
    AeSoundEvent allLoaded(AeSoundEvent::ALL_SOUNDS_LOADED, loaded);
    dispatchEvent(allLoaded);
}

void SoundManager::dispatchSoundEvent(const std::string& type, const AeSound& sound) {
    AeSoundEvent event(type, sound);
    dispatchEvent(event);
}

}  // namespace tavorin::sounds
