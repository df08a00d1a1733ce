/*
 * Turns the notices of a load into a ready sound, events and started channels. loadId_ is non-zero
 * just while a load is under way, and play uses it to decide whether a channel without data may
 * wait in waiting_. On completion the waiting channels begin; on failure they are abandoned.
 */
#include "platform/media/Sound.hpp"

#include "platform/media/SoundChannel.hpp"
#include "platform/media/SoundSystem.hpp"

namespace tavorin::platform::media {

Sound::Sound(SoundSystem& system) : system_(system) {}

Sound::Sound(SoundSystem& system, std::shared_ptr<const SoundData> data) : system_(system), data_(std::move(data)) {}

Sound::~Sound() { Dispose(); }

void Sound::Dispose() {
    if (loadId_ != 0) system_.forgetLoad(loadId_);
    loadId_ = 0;
    waiting_.clear();
}

void Sound::load(const std::string& path) {
    Dispose();
    url_ = path;
    // Channels already playing hold their own reference to the old data, so they are not cut off.
    data_.reset();
    failed_ = false;
    bytesLoaded_ = bytesTotal_ = 0;
    loadId_ = system_.startLoad(path, *this);
}

double Sound::length() const { return data_ ? core::ToMilliseconds(data_->length()) : 0.0; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    if (!data_ && !isLoading()) return nullptr;
    auto channel = std::make_shared<SoundChannel>(system_, startMs, loops, transform);
    if (!data_) {
        waiting_.push_back(channel);
        return channel;
    }
    // When the mixer has no free voice begin() fails, and the caller gets null rather than a
    // channel that has already ended.
    return channel->begin(data_, channel) ? channel : nullptr;
}

void Sound::startWaiting() {
    for (const auto& weak : std::exchange(waiting_, {}))
        if (auto channel = weak.lock()) channel->begin(data_, channel);
}

void Sound::onLoadNotice(const SoundLoader::Notice& notice) {
    bytesLoaded_ = notice.bytesLoaded;
    bytesTotal_ = notice.bytesTotal;
    switch (notice.kind) {
        case SoundLoader::Notice::Kind::Progress:
            dispatchEventWith(PROGRESS, false, SoundProgress{bytesLoaded_, bytesTotal_});
            return;
        case SoundLoader::Notice::Kind::Complete:
            // State is settled before the events go out, so a handler finds isLoaded() true and
            // can call play() at once. The zero id also keeps Dispose from forgetting a load that
            // is over.
            loadId_ = 0;
            data_ = notice.data;
            startWaiting();
            dispatchEventWith(PROGRESS, false, SoundProgress{bytesLoaded_, bytesTotal_});
            dispatchEventWith(COMPLETE);
            return;
        case SoundLoader::Notice::Kind::Failed:
            // Cleared before the event, so play() in an ioError handler returns null instead of
            // queueing a channel.
            loadId_ = 0;
            failed_ = true;
            for (const auto& weak : std::exchange(waiting_, {}))
                if (auto channel = weak.lock()) channel->abandon();
            dispatchEventWith(IO_ERROR, false, notice.message);
            return;
    }
}

}  // namespace tavorin::platform::media
