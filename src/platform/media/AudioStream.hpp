#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace tavorin::platform::media {

// The sound track of a video on its way to the mixer: a decoder thread pushes stereo frames
// tagged with their time on the video's timeline, the mixer pulls them, and the game thread
// keeps the two in step with the picture (sync), dropping what is late and holding what is
// early. Blocks carry the seek generation and loop lap they were decoded for, so nothing from
// before a seek or from another pass of a loop is ever heard.
class AudioStream {
public:
    AudioStream(int rate, double capacitySeconds = 1.0);

    // Decoder thread. Waits for room; returns false (and drops the frames) when the block is
    // from an old generation or `abandon` turns true (it is asked again after interrupt()).
    bool push(std::uint64_t generation, std::uint64_t lap, double pts, const std::int16_t* frames, int count,
              const std::function<bool()>& abandon = {});
    // Makes a waiting push look at its `abandon` again.
    void interrupt();

    // Game thread. restart() forgets everything and accepts only the given generation from now on.
    void restart(std::uint64_t generation);
    // The picture is at `mediaTime` in loop lap `lap`: late sound is dropped, early sound waits.
    void sync(std::uint64_t lap, double mediaTime);

    // Mixer: exactly `frames` stereo frames, silence where nothing is due.
    void pull(std::int16_t* out, int frames);

    double bufferedSeconds() const;
    int rate() const { return rate_; }
    // How far apart the sound and the picture may drift before sync() steps in.
    static constexpr double TOLERANCE = 0.06;

private:
    struct Block {
        std::uint64_t generation;
        std::uint64_t lap;
        double pts;
        std::vector<std::int16_t> samples;
        std::size_t read = 0;  // frames already pulled
        std::size_t framesLeft() const { return samples.size() / 2 - read; }
        double readTime(int rate) const { return pts + static_cast<double>(read) / rate; }
    };

    void dropFront(std::size_t frames);
    void dropStale(std::uint64_t lap);
    void skipTo(std::uint64_t lap, double mediaTime);

    const int rate_;
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<Block> blocks_;
    std::size_t buffered_ = 0;
    std::uint64_t generation_ = 0;
    bool hold_ = false;
};

}  // namespace tavorin::platform::media
