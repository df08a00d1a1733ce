#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/Time.hpp"
#include "platform/media/VideoFrame.hpp"

namespace tavorin::platform::media {

// The bounded hand-over from the decoder thread to the game thread. The decoder waits while
// it is full; the game thread takes only what is due and drops what a seek or a loop left
// behind. Pixel buffers go round in a pool, so playing allocates nothing per frame.
class FrameQueue {
public:
    struct Due {
        std::optional<VideoFrame> frame;  // the newest picture due, if a new one is
        bool endReached = false;          // the end mark of this pass is due
        double endTime = 0;
    };

    explicit FrameQueue(std::size_t capacity);

    // Decoder thread: waits for room; false (frame dropped) when `abandon` turns true.
    bool push(VideoFrame frame, const std::function<bool()>& abandon);
    // Makes a waiting push look at its `abandon` again.
    void interrupt();
    // Decoder thread, at a seek: what was decoded before it will never be shown.
    void purgeBefore(std::uint64_t generation);
    // A buffer of `bytes` for the next picture, taken from the pool when it has one.
    std::vector<std::uint8_t> spareBuffer(std::size_t bytes);

    // Game thread.
    Due take(std::uint64_t generation, std::uint64_t lap, double time);
    void recycle(std::vector<std::uint8_t> pixels);
    // Blocks until nothing more can come for `generation` without taking: full, or the end
    // mark is in. False on timeout.
    bool waitUntilBuffered(std::uint64_t generation, core::Duration timeout);

    std::size_t size() const;
    std::size_t capacity() const { return capacity_; }

private:
    void recycleLocked(std::vector<std::uint8_t> pixels);

    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::condition_variable pushed_;
    std::deque<VideoFrame> frames_;
    std::vector<std::vector<std::uint8_t>> pool_;
};

}  // namespace tavorin::platform::media
