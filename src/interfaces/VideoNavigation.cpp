/*
 * Drives a film from two sources: the player's status events, which can end in CLOSE, and a
 * per-frame check of the film's time, which sends OPEN once and TRIGGERED for each armed request
 * it reaches. The frame listener exists only between start() and pause(), so neither OPEN nor
 * TRIGGERED is sent while paused.
 */
#include "interfaces/VideoNavigation.hpp"

#include "platform/core/Log.hpp"
#include "platform/device/AppDirectory.hpp"
#include "platform/media/VideoPlayer.hpp"
#include "platform/media/VideoStatus.hpp"

namespace tavorin::interfaces {

using platform::media::VideoPlayer;
using platform::media::VideoStatus;

VideoNavigation::VideoNavigation(platform::core::Loop& loop, SDL_Renderer* renderer, std::string path)
    : VideoImage(std::make_shared<VideoPlayer>(loop), renderer), path_(std::move(path)), trigger_(loop.timers()) {
    setTouchable(false);
    setBlendMode(platform::display::BlendMode::None);
    // Listening comes before open(), so a status sent while the file is being opened is heard as
    // well.
    playerEvents_.listen(*player(), VideoPlayer::STATUS, [this](platform::core::Event& e) { onStatus(e); });
    if (player()->open(platform::device::AppDirectory::resolve(path_).string())) player()->play();
    start();
}

VideoNavigation::~VideoNavigation() { Dispose(); }

void VideoNavigation::SetLoop(double start, double end) {
    // Recorded before the player is looked at, so IsInLoop() tells what was asked even when there
    // is no player.
    isInLoop_ = true;
    if (!player()) return;
    player()->setLoop(start, end - TIME_MARGIN);
    // Already past the jump (the film was elsewhere): the loop starts from its beginning.
    if (player()->time() >= end - TIME_MARGIN) Goto(start);
}

void VideoNavigation::RemoveLoop() {
    isInLoop_ = false;
    if (player()) player()->removeLoop();
}

void VideoNavigation::Goto(double time) {
    if (!player()) return;
    player()->seek(time);
    // A film that ran to its end has stopped; a seek brings it back.
    player()->play();
}

void VideoNavigation::AskTrigger(double time) { trigger_.Ask(time); }

void VideoNavigation::start() {
    // An id of 0 means no listener. The test keeps a repeated start() from adding a second one,
    // which would run onFrame twice a frame.
    if (frameListener_ == 0) frameListener_ = addEventListener("enterFrame", [this](platform::core::Event&) { onFrame(); });
    setFrozen(false);
}

void VideoNavigation::pause() {
    // An armed trigger is kept through the pause and is checked again at the first frame after
    // start().
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
    setFrozen(true);
}

void VideoNavigation::onFrame() {
    if (!player()) return;
    const double time = player()->time();
    // The first picture must be up: the home screen pauses on OPEN and shows what it froze.
    if (!bufferFull_ && time > 0 && !texture().empty()) {
        bufferFull_ = true;
        dispatchEventWith(OPEN);
    }
    if (trigger_.Armed() && time >= trigger_.Time() - TIME_MARGIN) {
        // The time stays past the mark on later frames, so without this TRIGGERED would be sent
        // again at each of them.
        trigger_.Disarm();
        dispatchEventWith(TRIGGERED);
    }
}

void VideoNavigation::onStatus(platform::core::Event& event) {
    const auto* status = event.dataAs<VideoStatus>();
    if (status == nullptr || *status != VideoStatus::CannotOpen) return;
    platform::core::Log::trace("interfaces/VideoNavigation.cpp onStatus", "cannot play " + path_ + ": closing");
    dispatchEventWith(CLOSE);
}

// Also run by the destructor, so it can run a second time after an explicit dispose().
void VideoNavigation::Dispose() {
    trigger_.Cancel();
    playerEvents_.clear();
    frameListener_ = 0;
    VideoImage::Dispose();
}

}  // namespace tavorin::interfaces
