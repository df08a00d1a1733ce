/*
 * Ties one play of a sound to one mixer voice. state_ goes from Waiting to Playing and then to
 * Ended or Stopped, without a way back, and most calls act according to it. Once the voice is
 * gone, position answers from keptMs_.
 */
#include "platform/media/SoundChannel.hpp"

#include "platform/core/Log.hpp"
#include "platform/media/SoundSystem.hpp"

namespace tavorin::platform::media {

SoundChannel::SoundChannel(SoundSystem& system, double startMs, int loops, SoundTransform transform)
    : system_(system), startMs_(startMs), loops_(loops), transform_(transform) {}

bool SoundChannel::begin(std::shared_ptr<const SoundData> data, std::weak_ptr<SoundChannel> self) {
    // A channel stopped while its file was loading is Stopped by now and must stay silent.
    if (state_ != State::Waiting) return false;
    data_ = std::move(data);
    voice_ = system_.mixer().play(data_, data_->frameAt(startMs_), loops_, transform_);
    if (voice_ == 0) {
        core::Log::trace("media/SoundChannel.cpp begin", "every voice is busy, the sound is not played");
        state_ = State::Ended;
        return false;
    }
    state_ = State::Playing;
    system_.track(voice_, std::move(self));
    return true;
}

double SoundChannel::position() const {
    if (state_ != State::Playing) return keptMs_;
    // A voice the mixer no longer knows has just reached its end; the event is on its way.
    const auto frame = system_.mixer().position(voice_);
    return data_->millisecondsAt(frame ? *frame : data_->frames());
}

void SoundChannel::stop() {
    if (!isPlaying()) return;
    // Read before the mixer forgets the voice; afterwards position() would report the end of the
    // sound.
    keptMs_ = position();
    system_.mixer().stop(voice_);
    system_.channels_.erase(voice_);
    state_ = State::Stopped;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (state_ == State::Playing) system_.mixer().setTransform(voice_, transform_);
}

void SoundChannel::ended() {
    // If stop() came after the voice ran out but before this call, the stop wins and no event is
    // sent.
    if (state_ != State::Playing) return;
    keptMs_ = data_->millisecondsAt(data_->frames());
    state_ = State::Ended;
    dispatchEventWith(SOUND_COMPLETE);
}

void SoundChannel::abandon() {
    if (state_ == State::Waiting) state_ = State::Ended;
}

}  // namespace tavorin::platform::media
