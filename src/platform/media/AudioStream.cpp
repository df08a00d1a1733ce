/*
 * Queues decoded blocks and hands them out by the frame under one lock. push waits on room_ while
 * the queue is full, pull drains it and pads with silence, and sync and restart drop or release
 * sound to follow the picture. buffered_ equals the unread frames in blocks_, and whatever frees
 * room or changes generation_ must notify room_, or a waiting push sleeps on.
 */
#include "platform/media/AudioStream.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavorin::platform::media {

AudioStream::AudioStream(int rate, double capacitySeconds)
    : rate_(rate), capacity_(static_cast<std::size_t>(rate * capacitySeconds)) {}

bool AudioStream::push(std::uint64_t generation, std::uint64_t lap, double pts, const std::int16_t* frames, int count,
                       const std::function<bool()>& abandon) {
    if (count <= 0) return true;
    std::unique_lock lock(mutex_);
    // Runs with mutex_ held, so `abandon` must not call back into this stream.
    const auto abandoned = [&] { return generation != generation_ || (abandon && abandon()); };
    // An empty queue takes a block of any size; otherwise one larger than capacity_ would wait
    // forever. With capacity 44100 and 40000 buffered, a block of 4096 goes in (44096) and the
    // next one waits.
    room_.wait(lock, [&] {
        return abandoned() || buffered_ == 0 || buffered_ + static_cast<std::size_t>(count) <= capacity_;
    });
    if (abandoned()) return false;
    blocks_.push_back(Block{generation, lap, pts, std::vector<std::int16_t>(frames, frames + 2 * count)});
    buffered_ += static_cast<std::size_t>(count);
    return true;
}

void AudioStream::interrupt() {
    // Taking the lock orders this after a pusher's look at `abandon`, so no wake-up is lost.
    { std::lock_guard lock(mutex_); }
    room_.notify_all();
}

void AudioStream::restart(std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        generation_ = generation;
        blocks_.clear();
        buffered_ = 0;
        hold_ = false;
    }
    room_.notify_all();
}

// Caller holds mutex_. A block is popped as soon as it is used up, so the front has frames left
// whenever there is one.
void AudioStream::dropFront(std::size_t frames) {
    while (frames > 0 && !blocks_.empty()) {
        Block& front = blocks_.front();
        const std::size_t n = std::min(frames, front.framesLeft());
        front.read += n;
        buffered_ -= n;
        frames -= n;
        if (front.framesLeft() == 0) blocks_.pop_front();
    }
}

void AudioStream::dropStale(std::uint64_t lap) {
    while (!blocks_.empty() && (blocks_.front().generation != generation_ || blocks_.front().lap < lap)) {
        buffered_ -= blocks_.front().framesLeft();
        blocks_.pop_front();
    }
}

void AudioStream::sync(std::uint64_t lap, double mediaTime) {
    {
        std::lock_guard lock(mutex_);
        dropStale(lap);
        hold_ = false;
        if (!blocks_.empty()) {
            const Block& front = blocks_.front();
            const double at = front.readTime(rate_);
            // With mediaTime 10.0, a front at 10.05 simply plays, one at 10.07 is held until a
            // later sync or restart, and one at 9.90 is skipped forward to 10.0.
            if (front.lap > lap || at > mediaTime + TOLERANCE)
                hold_ = true;
            else if (at < mediaTime - TOLERANCE)
                skipTo(lap, mediaTime);
        }
    }
    room_.notify_all();
}

void AudioStream::skipTo(std::uint64_t lap, double mediaTime) {
    while (!blocks_.empty() && blocks_.front().lap == lap) {
        const double at = blocks_.front().readTime(rate_);
        if (at >= mediaTime) return;
        // Rounding up drops at least one frame, so the loop moves on each time. Being 0.1 s late
        // at 44100 Hz means about 4410 frames, taken block by block.
        dropFront(
            std::min(blocks_.front().framesLeft(), static_cast<std::size_t>(std::ceil((mediaTime - at) * rate_))));
    }
}

void AudioStream::pull(std::int16_t* out, int frames) {
    std::size_t done = 0;
    {
        std::lock_guard lock(mutex_);
        if (!hold_) {
            while (done < static_cast<std::size_t>(frames) && !blocks_.empty()) {
                Block& front = blocks_.front();
                const std::size_t n = std::min(static_cast<std::size_t>(frames) - done, front.framesLeft());
                // Copied before dropFront, which may pop the block that `front` refers to.
                std::memcpy(out + 2 * done, front.samples.data() + 2 * front.read, n * 2 * sizeof(std::int16_t));
                done += n;
                dropFront(n);
            }
        }
    }
    std::fill(out + 2 * done, out + 2 * static_cast<std::size_t>(frames), std::int16_t{0});
    if (done > 0) room_.notify_all();
}

double AudioStream::bufferedSeconds() const {
    std::lock_guard lock(mutex_);
    return static_cast<double>(buffered_) / rate_;
}

}  // namespace tavorin::platform::media
