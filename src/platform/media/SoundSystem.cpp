/*
 * Joins the mixer, the device and the loader to the game thread. Other threads only raise a
 * counter through signal(); the events themselves go out when poll() runs, either from the
 * attached loop step or from a direct call. Loads and playing voices are found again by id in two
 * maps, so a report whose id has been forgotten is dropped.
 */
#include "platform/media/SoundSystem.hpp"

#include "platform/media/Sound.hpp"
#include "platform/media/SoundChannel.hpp"

namespace tavorin::platform::media {

SoundSystem::SoundSystem(Drive drive, AudioSpec spec)
    : drive_(drive), spec_(spec), mixer_(spec.rate), loader_([this] { signal(); }) {
    mixer_.setFinishedSignal([this] { signal(); });
    device_.open(spec_, [this](std::int16_t* out, int frames) { mixer_.render(out, frames); });
    if (drive_ == Drive::EngineClock) device_.setPaused(true);
}

SoundSystem::~SoundSystem() { Dispose(); }

void SoundSystem::Dispose() {
    // The step captures this object, so it must leave the loop first. Clearing loop_ lets the
    // destructor call Dispose() again without removing the step twice.
    if (loop_) loop_->removeStep(step_);
    loop_ = nullptr;
    device_.close();
    // Loader ids start at 1, so 0 marks a sound with no load pending.
    for (auto& [id, sound] : loads_) sound->loadId_ = 0;
    loads_.clear();
    channels_.clear();
}

void SoundSystem::attach(core::Loop& loop) {
    if (loop_) loop_->removeStep(step_);
    loop_ = &loop;
    step_ = loop.addStep(core::FramePhase::Input, [this](core::Duration elapsed) {
        if (drive_ == Drive::EngineClock)
            advance(elapsed);
        else
            poll();
    });
}

void SoundSystem::advance(core::Duration elapsed) {
    constexpr int BLOCK = 1024;
    clockElapsed_ += elapsed;
    // Frames are counted from the total time, so rounding does not add up. At 44100 Hz, ten steps
    // of 1 ms give 441 frames, where rounding each step down to 44 would give 440.
    const std::int64_t due = clockElapsed_.count() * spec_.rate / 1'000'000;
    scratch_.resize(2 * BLOCK);
    while (framesMixed_ < due) {
        // With 2500 frames due, the blocks are 1024, 1024 and 452.
        const auto n = static_cast<int>(std::min<std::int64_t>(BLOCK, due - framesMixed_));
        mixer_.render(scratch_.data(), n);
        if (capture_) capture_(scratch_.data(), n);
        framesMixed_ += n;
    }
    poll();
}

void SoundSystem::signal() {
    {
        std::lock_guard lock(wakeMutex_);
        ++signals_;
    }
    wake_.notify_all();
}

bool SoundSystem::waitForNotifications(core::Duration timeout) {
    std::unique_lock lock(wakeMutex_);
    // Comparing counters catches a signal that came before the wait began. Several signals count
    // as one wake-up, and the caller still has to poll().
    const bool came = wake_.wait_for(lock, timeout, [this] { return signals_ != signalsSeen_; });
    signalsSeen_ = signals_;
    return came;
}

void SoundSystem::poll() {
    deliverLoads();
    deliverEnds();
}

void SoundSystem::deliverLoads() {
    for (const SoundLoader::Notice& notice : loader_.takeNotices()) {
        // Looked up per notice: a listener may have disposed this or another sound.
        auto it = loads_.find(notice.id);
        if (it == loads_.end()) continue;
        Sound* sound = it->second;
        // Complete and Failed are the last notice of a load. The entry goes before the call
        // because a listener may change loads_ and make the iterator invalid.
        if (notice.kind != SoundLoader::Notice::Kind::Progress) loads_.erase(it);
        sound->onLoadNotice(notice);
    }
}

void SoundSystem::deliverEnds() {
    for (AudioMixer::VoiceId voice : mixer_.takeFinished()) {
        auto it = channels_.find(voice);
        if (it == channels_.end()) continue;
        // The shared pointer keeps the channel alive through ended(), even if a listener drops the
        // last other reference.
        std::shared_ptr<SoundChannel> channel = it->second.lock();
        channels_.erase(it);
        if (channel) channel->ended();
    }
    // Also removes channels that were released before their voice was reported finished.
    std::erase_if(channels_, [](const auto& entry) { return entry.second.expired(); });
}

void SoundSystem::track(AudioMixer::VoiceId voice, std::weak_ptr<SoundChannel> channel) {
    channels_[voice] = std::move(channel);
}

SoundLoader::LoadId SoundSystem::startLoad(const std::string& path, Sound& sound) {
    const SoundLoader::LoadId id = loader_.load(path);
    // The worker may post before this entry exists, but notices are matched only in poll() on the
    // game thread, so none is lost.
    loads_[id] = &sound;
    return id;
}

void SoundSystem::forgetLoad(SoundLoader::LoadId id) {
    loader_.cancel(id);
    // Cancelling does not remove notices already queued; without this entry deliverLoads() skips
    // them, so the sound's pointer is not used again.
    loads_.erase(id);
}

}  // namespace tavorin::platform::media
