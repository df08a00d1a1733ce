/*
 * Keeps frames in the order they were pushed and gives out the newest one due. push blocks on
 * room_ until frames are removed, and wakes waitUntilBuffered through pushed_. Pixel buffers leave
 * with a frame and return through recycle, or go straight to pool_ when a frame is dropped, and
 * spareBuffer hands them out again.
 */
#include "platform/media/FrameQueue.hpp"

#include <algorithm>

namespace tavorin::platform::media {

namespace {
// Times on a timeline built from frame counts carry rounding; a frame this close is due.
constexpr double EPSILON = 1e-6;
}  // namespace

// At least 1, as push could never find room in a queue of 0.
FrameQueue::FrameQueue(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {}

bool FrameQueue::push(VideoFrame frame, const std::function<bool()>& abandon) {
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return frames_.size() < capacity_ || (abandon && abandon()); });
        // Asked again because the wait ends for either reason; giving up wins even when there is
        // room.
        if (abandon && abandon()) {
            recycleLocked(std::move(frame.pixels));
            return false;
        }
        frames_.push_back(std::move(frame));
    }
    pushed_.notify_all();
    return true;
}

void FrameQueue::interrupt() {
    // Taking the lock orders this after a pusher's look at `abandon`, so no wake-up is lost.
    { std::lock_guard lock(mutex_); }
    room_.notify_all();
}

void FrameQueue::purgeBefore(std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        for (auto it = frames_.begin(); it != frames_.end();) {
            if (it->generation >= generation) {
                ++it;
                continue;
            }
            recycleLocked(std::move(it->pixels));
            it = frames_.erase(it);
        }
    }
    room_.notify_all();
}

std::vector<std::uint8_t> FrameQueue::spareBuffer(std::size_t bytes) {
    std::vector<std::uint8_t> buffer;
    {
        std::lock_guard lock(mutex_);
        if (!pool_.empty()) {
            buffer = std::move(pool_.back());
            pool_.pop_back();
        }
    }
    // Done outside the lock, as it may allocate. A reused buffer keeps its old bytes, so the
    // caller has to write the whole picture.
    buffer.resize(bytes);
    return buffer;
}

void FrameQueue::recycleLocked(std::vector<std::uint8_t> pixels) {
    // The pool is capped: with a capacity of 4 it keeps up to 6 buffers, and a further one is
    // simply freed.
    if (pixels.capacity() > 0 && pool_.size() < capacity_ + 2) pool_.push_back(std::move(pixels));
}

void FrameQueue::recycle(std::vector<std::uint8_t> pixels) {
    std::lock_guard lock(mutex_);
    recycleLocked(std::move(pixels));
}

FrameQueue::Due FrameQueue::take(std::uint64_t generation, std::uint64_t lap, double time) {
    Due due;
    {
        std::lock_guard lock(mutex_);
        while (!frames_.empty()) {
            VideoFrame& front = frames_.front();
            if (front.generation != generation || front.lap < lap) {
                recycleLocked(std::move(front.pixels));
                frames_.pop_front();
                continue;
            }
            // A frame of a later lap waits whatever its pts, which is compared with `time` only
            // within the current lap.
            if (front.lap > lap || front.pts > time + EPSILON) break;
            if (front.endOfFile) {
                // The mark stays, so every later look sees the end too.
                due.endReached = true;
                due.endTime = front.pts;
                break;
            }
            // A newer frame is due as well, so the one picked before it is skipped. With pts 0.00,
            // 0.04 and 0.08 at time 0.05, the first goes to the pool, 0.04 is returned and 0.08
            // stays queued.
            if (due.frame) recycleLocked(std::move(due.frame->pixels));
            due.frame = std::move(front);
            frames_.pop_front();
        }
    }
    room_.notify_all();
    return due;
}

bool FrameQueue::waitUntilBuffered(std::uint64_t generation, core::Duration timeout) {
    std::unique_lock lock(mutex_);
    return pushed_.wait_for(lock, timeout, [&] {
        std::size_t current = 0;
        for (const VideoFrame& f : frames_) {
            // Frames of other generations take up room but do not count, so a queue filled partly
            // by them is not yet buffered.
            if (f.generation != generation) continue;
            if (f.endOfFile) return true;
            ++current;
        }
        return current >= capacity_;
    });
}

std::size_t FrameQueue::size() const {
    std::lock_guard lock(mutex_);
    return frames_.size();
}

}  // namespace tavorin::platform::media
