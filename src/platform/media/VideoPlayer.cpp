/*
 * Plays a video against the engine clock. Each frame update() moves the time on, takes the picture
 * due, aligns the sound and then delivers the queued events. Generation and lap must match those
 * the decoder stamps on its output: restartDecoding() raises the first for each jump it makes,
 * wrapLoop() the second for each loop pass.
 */
#include "platform/media/VideoPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/media/SoundSystem.hpp"

namespace tavorin::platform::media {

VideoPlayer::VideoPlayer(core::Loop& loop, SoundSystem* sound) : engine_(loop), sound_(sound), lastTick_(loop.now()) {
    step_ = engine_.addStep(core::FramePhase::Animation, [this](core::Duration) { update(); });
}

VideoPlayer::~VideoPlayer() { Dispose(); }

void VideoPlayer::Dispose() {
    // An id of 0 means no step, so Dispose() can run again from the destructor. The step captures
    // this and must not outlive the player.
    if (step_ != 0) engine_.removeStep(step_);
    step_ = 0;
    stopAudio();
    decoder_.close();
    open_ = playing_ = false;
    current_.reset();
    pending_.clear();
}

bool VideoPlayer::open(const std::string& path) {
    stopAudio();
    decoder_.close();
    open_ = playing_ = ended_ = false;
    time_ = 0;
    // Matches the generation and lap that the decoder's start() begins with.
    generation_ = lap_ = 0;
    stretch_.reset();
    asked_.reset();
    current_.reset();
    // Counts on across files, so a picture of the new file is not mistaken for one already shown.
    ++serial_;
    lastTick_ = engine_.now();
    std::string error;
    // Rate 0 leaves the sound undecoded; audio() is then null and voice_ stays 0.
    const int rate = sound_ && sound_->isOpen() ? sound_->spec().rate : 0;
    if (!decoder_.open(path, rate, error)) {
        core::Log::trace("media/VideoPlayer.cpp open", error);
        queue(STATUS, VideoStatus::CannotOpen);
        return false;
    }
    open_ = true;
    decoder_.start();
    if (decoder_.audio()) {
        voice_ = sound_->mixer().playStream(decoder_.audio(), {});
        setAudioPaused(true);
    }
    queue(METADATA, decoder_.info());
    return true;
}

void VideoPlayer::play() {
    if (!open_ || playing_) return;
    if (ended_) restartDecoding(0);
    playing_ = true;
    setAudioPaused(false);
    queue(STATUS, VideoStatus::Playing);
}

void VideoPlayer::pause() {
    if (!playing_) return;
    playing_ = false;
    setAudioPaused(true);
    queue(STATUS, VideoStatus::Paused);
}

// Leaves playing_ as it is, so a seek while paused stays paused.
void VideoPlayer::seek(double seconds) {
    if (!open_) return;
    const double duration = info().duration;
    restartDecoding(std::clamp(seconds, 0.0, duration > 0 ? duration : seconds));
}

void VideoPlayer::setLoop(double start, double end) {
    // Written as a negation so that NaN is refused as well.
    if (!(end > start) || start < 0) {
        core::Log::trace("media/VideoPlayer.cpp setLoop", "no stretch from " + std::to_string(start) + " to " +
                                                              std::to_string(end) + ", the loop is unchanged");
        return;
    }
    stretch_ = Stretch{start, end};
    decoder_.setLoop(start, end);
    // The decoder stopped at the end of the file; it has to start again to have a stretch to loop.
    if (ended_) restartDecoding(time_);
}

void VideoPlayer::removeLoop() {
    if (!stretch_) return;
    stretch_.reset();
    decoder_.clearLoop();
    // The decoder may already be on the next pass; what it decoded beyond the loop end is needed now.
    restartDecoding(time_);
}

// Checked only while playing; a time already passed is reported at the next frame that advances.
void VideoPlayer::askTime(double seconds) { asked_ = seconds; }

bool VideoPlayer::waitForDecoder(core::Duration timeout) {
    return open_ && decoder_.frames().waitUntilBuffered(generation_, timeout);
}

// The new generation sets apart whatever was decoded for the old position. current_ is kept, so
// the old picture stays up until a new one is due.
void VideoPlayer::restartDecoding(double seconds) {
    ++generation_;
    lap_ = 0;
    time_ = seconds;
    ended_ = false;
    // The stream first: sound the decoder makes for the new generation must find it ready.
    if (decoder_.audio()) decoder_.audio()->restart(generation_);
    decoder_.seek(seconds, generation_);
}

// Needs stretch_ to be set. A stretch of 5 to 12 in a video of 10 seconds ends at 10.
double VideoPlayer::loopEnd() const {
    const double duration = info().duration;
    return duration > 0 ? std::min(stretch_->end, duration) : stretch_->end;
}

void VideoPlayer::update() {
    const core::TimePoint now = engine_.now();
    const double elapsed = core::ToSeconds(now - lastTick_);
    // Moved on even while paused or closed, so that play() does not jump ahead by the time spent
    // waiting.
    lastTick_ = now;
    if (open_) {
        if (playing_) advance(elapsed);
        takeFrames();
        // Comes after takeFrames(), which may still change the lap and the time.
        if (playing_ && decoder_.audio()) decoder_.audio()->sync(lap_, time_);
    }
    deliver();
}

void VideoPlayer::advance(double seconds) {
    time_ += seconds;
    // Tested before the loop wraps: with a loop end of 10, a step from 9.98 to 10.01 would
    // otherwise miss a request for 9.99.
    if (asked_ && time_ >= *asked_) {
        queue(TIME_REACHED, *asked_);
        asked_.reset();
    }
    if (stretch_ && time_ >= loopEnd()) wrapLoop(loopEnd());
}

// Carries the overshoot into the next pass: with a stretch of 2 to 5, time 5.1 becomes 2.1, and 12
// becomes 3. A stretch without length goes to its start.
void VideoPlayer::wrapLoop(double reachedEnd) {
    const double length = reachedEnd - stretch_->start;
    time_ = stretch_->start + (length > 0 ? std::fmod(std::max(0.0, time_ - reachedEnd), length) : 0.0);
    ++lap_;
}

void VideoPlayer::takeFrames() {
    FrameQueue& frames = decoder_.frames();
    // The second pass looks for the first picture of the next lap within the same frame, after the
    // file's end has wrapped the loop.
    for (int pass = 0; pass < 2; ++pass) {
        FrameQueue::Due due = frames.take(generation_, lap_, time_);
        if (due.frame) {
            if (current_) frames.recycle(std::move(current_->pixels));
            current_ = std::move(due.frame);
            ++serial_;
        }
        // While paused the end is left alone; it is acted on once playback goes on.
        if (!due.endReached || !playing_) return;
        if (!stretch_) {
            finish(due.endTime);
            return;
        }
        wrapLoop(due.endTime);  // the file ended inside the stretch: that is its end
    }
}

void VideoPlayer::finish(double endTime) {
    time_ = endTime;
    playing_ = false;
    // Tells play() and setLoop() that the decoder has to be started again.
    ended_ = true;
    setAudioPaused(true);
    queue(STATUS, VideoStatus::EndOfFile);
}

void VideoPlayer::setAudioPaused(bool paused) {
    // A voice exists only when there is a sound system, so this test also guards a null sound_.
    if (voice_ != 0) sound_->mixer().setPaused(voice_, paused);
}

void VideoPlayer::stopAudio() {
    if (voice_ != 0) sound_->mixer().stop(voice_);
    voice_ = 0;
}

void VideoPlayer::queue(const char* type, std::any payload) { pending_.emplace_back(type, std::move(payload)); }

void VideoPlayer::deliver() {
    // A listener may call back into the player and queue more; those wait for the next frame.
    auto events = std::exchange(pending_, {});
    // A listener may destroy the player; the expired token then ends the loop before any member is
    // touched, and events is a local.
    const auto alive = aliveToken();
    for (auto& [type, payload] : events) {
        dispatchEventWith(type, false, std::move(payload));
        if (alive.expired()) return;
    }
}

}  // namespace tavorin::platform::media
