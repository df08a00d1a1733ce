#pragma once

#include "platform/core/Time.hpp"
#include "platform/core/Timers.hpp"

namespace tavorin::interfaces {

// A time asked of a video. It is armed a moment after the request, so that where the video
// stands when asked never counts as reaching it; a new request replaces the last.
class VideoTrigger {
public:
    static constexpr platform::core::Duration ARMING_DELAY = platform::core::Milliseconds(100);

    explicit VideoTrigger(platform::core::Timers& timers) : timers_(timers) {}
    ~VideoTrigger() { Cancel(); }
    VideoTrigger(const VideoTrigger&) = delete;
    VideoTrigger& operator=(const VideoTrigger&) = delete;

    void Ask(double time);
    bool Armed() const { return armed_; }
    double Time() const { return time_; }
    // Disarmed, the request is spent.
    void Disarm() { armed_ = false; }
    // Forgets the request, armed or not.
    void Cancel();

private:
    platform::core::Timers& timers_;
    platform::core::TimerId arming_ = 0;
    double time_ = 0;
    bool armed_ = false;
};

}  // namespace tavorin::interfaces
