/*
 * Keeps at most one pending timer, with 0 meaning none, so Ask can drop the earlier request before
 * starting another.
 */
#include "interfaces/VideoTrigger.hpp"

namespace tavorin::interfaces {

void VideoTrigger::Ask(double time) {
    Cancel();
    time_ = time;
    arming_ = timers_.delayedCall(ARMING_DELAY, [this] {
        arming_ = 0;
        armed_ = true;
    });
}

void VideoTrigger::Cancel() {
    if (arming_ != 0) timers_.cancel(arming_);
    arming_ = 0;
    armed_ = false;
}

}  // namespace tavorin::interfaces
