/*
 * Gives callers the same events as a film would, from timers and frames alone. One timer set in
 * the constructor announces the picture, and onFrame answers armed triggers without looking at
 * their time.
 */
#include "interfaces/VideoNavigationImage.hpp"

namespace tavorin::interfaces {

VideoNavigationImage::VideoNavigationImage(platform::core::Timers& timers, std::string path)
    : Quad(WIDTH, HEIGHT, COLOR), timers_(timers), path_(std::move(path)), trigger_(timers) {
    setBlendMode(platform::display::BlendMode::None);
    start();
    opening_ = timers_.delayedCall(VideoTrigger::ARMING_DELAY, [this] {
        opening_ = 0;
        // A RESIZE listener may destroy this object; the token tells, without touching a member,
        // whether OPEN can still be sent.
        const auto alive = aliveToken();
        dispatchEventWith(RESIZE);
        if (!alive.expired()) dispatchEventWith(OPEN);
    });
}

VideoNavigationImage::~VideoNavigationImage() { Dispose(); }

void VideoNavigationImage::start() {
    if (frameListener_ == 0) frameListener_ = addEventListener("enterFrame", [this](platform::core::Event&) { onFrame(); });
}

void VideoNavigationImage::pause() {
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
}

void VideoNavigationImage::onFrame() {
    if (!trigger_.Armed()) return;
    trigger_.Disarm();
    dispatchEventWith(TRIGGERED);
}

void VideoNavigationImage::Dispose() {
    trigger_.Cancel();
    // The timer's callback captures this, so it must not outlive the object.
    if (opening_ != 0) timers_.cancel(opening_);
    opening_ = 0;
    frameListener_ = 0;
    Quad::Dispose();
}

}  // namespace tavorin::interfaces
