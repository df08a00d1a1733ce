/*
 * Plays one registered sound through the platform and keeps its place, its count of play-throughs
 * and its effective volume. A file source is loaded on the first play(), a data source counts as
 * loaded at once. Playback goes through playAt(), which opens a channel; the channel's end comes
 * back to onComplete(), which starts the next pass or finishes. Notices go out through the
 * manager, whose listeners may destroy this object, so a life token is checked after a dispatch
 * before members are used again.
 */
#include "sounds/AeSound.hpp"

#include <map>
#include <string_view>

#include "platform/core/Log.hpp"
#include "platform/device/AppDirectory.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundChannel.hpp"
#include "sounds/AeSoundEvent.hpp"
#include "sounds/AeSoundGroup.hpp"
#include "sounds/SoundManager.hpp"

namespace tavorin::sounds {

using platform::core::Event;
using platform::core::Log;
using platform::media::Sound;
using platform::media::SoundChannel;

namespace {

constexpr const char* kWhere = "sounds/AeSound.cpp";
// The platform's count of extra passes that stands for "until stopped".
constexpr int kEndlessLoops = 99999;

using Setter = void (*)(AeSound&, const SoundParam&);

}  // namespace

// The manager must outlive the sound: the volume computation and the notices go through this
// reference, even during destruction.
AeSound::AeSound(SoundManager& manager, std::string name, const SoundParams& params)
    : manager_(manager), name_(std::move(name)) {
    setParams(params);
}

AeSound::~AeSound() { destroy(); }

void AeSound::setParams(const SoundParams& params) {
    for (const auto& [key, value] : params) setParam(key, value);
}

void AeSound::setParam(const std::string& key, const SoundParam& value) {
    // The table is built once and shared by the sounds. Its lambdas can reach private members
    // because they are written inside a member function. A key missing from it is logged and
    // ignored.
    static const std::map<std::string_view, Setter> setters = {
        {"sound", [](AeSound& s, const SoundParam& v) { s.setSource(v); }},
        {"volume", [](AeSound& s, const SoundParam& v) { s.setVolume(v.number()); }},
        {"panning", [](AeSound& s, const SoundParam& v) { s.setPanning(v.number()); }},
        {"mute", [](AeSound& s, const SoundParam& v) { s.setMute(v.boolean()); }},
        {"group", [](AeSound& s, const SoundParam& v) { s.setGroupById(v.text()); }},
        {"timesToPlay", [](AeSound& s, const SoundParam& v) { s.timesToPlay_ = v.count(); }},
        {"triggerSoundComplete", [](AeSound& s, const SoundParam& v) { s.triggerSoundComplete_ = v.boolean(); }},
        {"triggerRepeatComplete", [](AeSound& s, const SoundParam& v) { s.triggerRepeatComplete_ = v.boolean(); }},
    };
    const auto it = setters.find(key);
    if (it == setters.end()) {
        Log::trace(kWhere, "Warning: The parameter " + key + " does not exist on sound " + name_);
        return;
    }
    it->second(*this, value);
}

void AeSound::setSource(const SoundParam& source) {
    platform::media::SoundSystem* system = manager_.output();
    if (const std::string* path = source.path()) {
        soundUrl_ = *path;
        // The platform sound is still empty here; play() starts the load. Without an output the
        // path is kept but there is no sound to play.
        if (system != nullptr) sound_ = std::make_shared<Sound>(*system);
    } else if (const SoundParam::Data* data = source.data()) {
        if (system != nullptr) sound_ = std::make_shared<Sound>(*system, *data);
        loaded_ = true;
        loadedRatio_ = 1;
    }
    // Load notices matter for a file source with an output; data is already marked loaded above.
    if (!sound_ || !soundUrl_) return;
    sound_->addEventListener(
        Sound::PROGRESS,
        [this](Event& e) {
            const auto* p = e.dataAs<platform::media::SoundProgress>();
            if (p != nullptr) onProgress(p->bytesLoaded, p->bytesTotal);
        },
        this);
    // Loaded is taken from "complete", the last notice of a good load, so that a listener of
    // ours may remove this sound without the platform sound touching itself afterwards.
    sound_->addEventListener(
        Sound::COMPLETE, [this](Event&) { onLoaded(); }, this);
    sound_->addEventListener(
        Sound::IO_ERROR,
        [this](Event& e) {
            const auto* reason = e.dataAs<std::string>();
            onIOError(reason != nullptr ? *reason : "unknown reason");
        },
        this);
}

// A playing sound gets a full stop, which also clears its count. Otherwise a file not yet loaded
// or loading begins to load. With resetV false, a sound that has used up its passes stays silent,
// because playAt() returns while complete_ is set.
void AeSound::play(bool resetV, double startAt) {
    if (playing_)
        stop();
    else if (soundUrl_ && sound_ && !sound_->isLoaded() && !sound_->isLoading())
        startLoading();
    if (resetV) reset();
    playAt(startAt);
}

// Paths are those of the application directory, wherever the game was started from.
void AeSound::startLoading() { sound_->load(platform::device::AppDirectory::resolve(*soundUrl_).string()); }

void AeSound::resume() {
    if (playing_) return;
    if (paused_ && !complete_) playAt(position_);
}

void AeSound::pause() {
    // A sound that is not sounding has no place to keep.
    if (!playing_) return;
    // The place must be read before dropChannel() lets the channel go.
    if (channel_) position_ = channel_->position();
    dropChannel();
    paused_ = true;
    playing_ = false;
}

// With full false the place, the count and complete_ survive. onComplete() relies on this to keep
// a finished sound finished.
void AeSound::stop(bool full) {
    dropChannel();
    playing_ = false;
    paused_ = false;
    if (full) reset();
}

void AeSound::playAt(double position) {
    if (complete_) return;
    if (!sound_) {
        Log::trace(kWhere, "sound " + name_ + " is not played: no sound output");
        return;
    }
    dropChannel();
    const platform::media::SoundTransform transform = refreshSoundTransform();
    // An endless sound is one channel with a huge number of extra passes. A counted sound gets one
    // pass per channel, and onComplete() opens the next, so timesToPlay_ 3 uses three channels.
    channel_ = sound_->play(position, timesToPlay_ == 0 ? kEndlessLoops : 0, transform);
    // The platform may hand back no channel; the sound then counts as not playing.
    playing_ = channel_ != nullptr;
    paused_ = false;
    if (channel_)
        channel_->addEventListener(
            SoundChannel::SOUND_COMPLETE, [this](Event&) { onComplete(); }, this);
}

void AeSound::dropChannel() {
    if (!channel_) return;
    // Listeners go first, so that stopping the channel can't be taken for a natural end and reach
    // onComplete().
    channel_->removeEventListeners(this);
    channel_->stop();
    channel_.reset();
}

void AeSound::reset() {
    complete_ = false;
    position_ = 0;
    repeatCount_ = 0;
}

// Counts the pass that just ended, then repeats or finishes. With timesToPlay_ 3, counts 1 and 2
// play again from 0 and count 3 sets complete_.
void AeSound::onComplete() {
    if (channel_) channel_->removeEventListeners(this);
    ++repeatCount_;
    // The token expires with this object, which a listener may remove during either dispatch
    // below.
    const auto alive = aliveToken();
    const bool again = timesToPlay_ == 0 || repeatCount_ < timesToPlay_;
    if (!again) complete_ = true;
    if (triggerSoundComplete_) {
        manager_.dispatchSoundEvent(AeSoundEvent::SOUND_COMPLETE, *this);
        if (alive.expired()) return;
    }
    if (again) {
        playAt(0);
        return;
    }
    if (triggerRepeatComplete_) {
        manager_.dispatchSoundEvent(AeSoundEvent::REPEAT_COMPLETE, *this);
        if (alive.expired()) return;
    }
    stop(false);
}

void AeSound::onProgress(std::size_t bytesLoaded, std::size_t bytesTotal) {
    // An unknown total of 0 gives 0 rather than a division by zero; 8192 of 32768 bytes gives
    // 0.25.
    loadedRatio_ = bytesTotal > 0 ? static_cast<double>(bytesLoaded) / static_cast<double>(bytesTotal) : 0;
}

void AeSound::onLoaded() {
    loadedRatio_ = 1;
    loaded_ = true;
    // This comes last, since listeners told by the manager may remove the sound.
    manager_.soundLoaded(*this);
}

void AeSound::onIOError(const std::string& reason) {
    ioerror_ = true;
    Log::trace(kWhere, "sound " + name_ + " could not be loaded: " + reason);
    // A copy, because removeSound() destroys this object and name_ with it while the id is still
    // in use.
    const std::string id = name_;
    const auto alive = aliveToken();
    manager_.dispatchSoundEvent(AeSoundEvent::SOUND_ERROR, *this);
    if (alive.expired()) return;
    manager_.removeSound(id);
}

void AeSound::setVolume(double volume) {
    if (volume == volume_) return;
    volume_ = volume;
    refreshSoundTransform();
}

void AeSound::setPanning(double panning) {
    if (panning == panning_) return;
    panning_ = panning;
    refreshSoundTransform();
}

void AeSound::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    refreshSoundTransform();
}

// An empty id, or one the manager doesn't know, takes the sound out of its present group.
void AeSound::setGroupById(const std::string& groupID) {
    if (AeSoundGroup* joined = groupID.empty() ? nullptr : manager_.getGroup(groupID))
        joined->addSound(*this);
    else if (group_ != nullptr)
        group_->removeSound(*this);
}

// The effective volume is the product of own, group and master volume: 0.5 * 0.8 * 0.5 gives 0.2.
// A mute at any of the three levels gives 0 but leaves the stored volumes alone, so unmuting
// brings them back.
const platform::media::SoundTransform& AeSound::refreshSoundTransform() {
    const bool silent = mute_ || manager_.masterMute() || (group_ != nullptr && group_->mute());
    const double groupVolume = group_ != nullptr ? group_->volume() : 1;
    transform_ =
        platform::media::SoundTransform{silent ? 0 : volume_ * groupVolume * manager_.masterVolume(), panning_};
    if (channel_) channel_->setSoundTransform(*transform_);
    return *transform_;
}

// Leaving the group computes transform_ once more, so it is cleared after that step. The channel
// is already gone by then and gets no last volume change.
void AeSound::destroy() {
    if (sound_) sound_->removeEventListeners(this);
    stop(true);
    if (group_ != nullptr) group_->removeSound(*this);
    transform_.reset();
    sound_.reset();
}

}  // namespace tavorin::sounds
