#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Loop.hpp"
#include "platform/media/AudioMixer.hpp"
#include "platform/media/VideoDecoder.hpp"
#include "platform/media/VideoFrame.hpp"
#include "platform/media/VideoInfo.hpp"
#include "platform/media/VideoStatus.hpp"

namespace tavorin::platform::media {

class SoundSystem;

// Plays a local video file on the engine clock: every frame (a Loop step) it moves its time on
// by what the engine clock moved, takes the newest decoded picture that is due, loops its
// stretch, and reports what happened as events, all on the game thread. The decoding runs
// ahead on its own thread, so a picture is never late because of it. The sound track, when
// a SoundSystem is given (it must outlive the player), plays through its mixer, kept in step
// with the picture.
//
// Events: METADATA (VideoInfo) once the file is open; STATUS (VideoStatus) on play, pause, the
// end of the file and a file that cannot be opened; TIME_REACHED (double, the time asked)
// once playback has reached a time given to askTime(). Times are seconds of the video.
class VideoPlayer : public core::EventDispatcher {
public:
    static constexpr const char* METADATA = "metadata";
    static constexpr const char* STATUS = "status";
    static constexpr const char* TIME_REACHED = "timeReached";

    explicit VideoPlayer(core::Loop& loop, SoundSystem* sound = nullptr);
    ~VideoPlayer() override;
    void Dispose();

    // Opens the file paused at its start; false when it cannot be played (STATUS CannotOpen
    // follows at the next frame, as METADATA does on success).
    bool open(const std::string& path);
    void play();
    void pause();
    void seek(double seconds);
    // From now on, reaching `end` jumps back to `start`.
    void setLoop(double start, double end);
    void removeLoop();
    // One TIME_REACHED when playback reaches `seconds`; a new call replaces the last.
    void askTime(double seconds);

    bool isOpen() const { return open_; }
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return stretch_.has_value(); }
    double time() const { return time_; }
    const VideoInfo& info() const { return decoder_.info(); }
    // The picture to show (null until the first one is due); frameSerial() changes with it.
    const VideoFrame* currentFrame() const { return current_ ? &*current_ : nullptr; }
    std::uint64_t frameSerial() const { return serial_; }

    // Blocks until the decoder has done all it can ahead of the current time; for tests and
    // tools that step the engine clock faster than real time. False on timeout.
    bool waitForDecoder(core::Duration timeout);

private:
    struct Stretch {
        double start;
        double end;
    };

    void update();
    void advance(double seconds);
    void wrapLoop(double reachedEnd);
    void takeFrames();
    void finish(double endTime);
    void restartDecoding(double seconds);
    void queue(const char* type, std::any payload);
    void deliver();
    void setAudioPaused(bool paused);
    void stopAudio();
    double loopEnd() const;

    core::Loop& engine_;
    SoundSystem* sound_;
    core::StepId step_ = 0;
    core::TimePoint lastTick_{0};
    VideoDecoder decoder_;
    bool open_ = false;
    bool playing_ = false;
    bool ended_ = false;
    double time_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t lap_ = 0;
    std::optional<Stretch> stretch_;
    std::optional<double> asked_;
    std::optional<VideoFrame> current_;
    std::uint64_t serial_ = 0;
    AudioMixer::VoiceId voice_ = 0;
    std::vector<std::pair<const char*, std::any>> pending_;
};

}  // namespace tavorin::platform::media
