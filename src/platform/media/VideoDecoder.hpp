#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/AudioStream.hpp"
#include "platform/media/FrameQueue.hpp"
#include "platform/media/VideoInfo.hpp"

struct AVFrame;

namespace tavorin::platform::media {

// Decodes a local video file with FFmpeg on a worker thread: pictures as RGBA into a bounded
// frame queue, the sound track resampled to the mixer's format into an audio stream. A seek
// starts a new generation; a looped stretch is decoded ahead across its jump, each pass a new
// lap, so the loop point costs the game thread nothing.
class VideoDecoder {
public:
    // About half a second of pictures at the game's frame rates.
    static constexpr std::size_t QUEUE_FRAMES = 12;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file and reads what it says of itself. `audioRate` 0 leaves any sound track
    // undecoded. False, with the reason in `error`, when the file cannot be played.
    bool open(const std::string& path, int audioRate, std::string& error);
    // Starts decoding from the beginning, generation 0.
    void start();
    void close();

    const VideoInfo& info() const { return info_; }
    FrameQueue& frames() { return frames_; }
    // Null when the file has no sound track or it is not decoded.
    const std::shared_ptr<AudioStream>& audio() const { return audio_; }

    void seek(double seconds, std::uint64_t generation);
    void setLoop(double start, double end);
    void clearLoop();

private:
    struct Av;
    struct Loop {
        bool active = false;
        double start = 0;
        double end = 0;
    };

    void run();
    void seekTo(double target, std::uint64_t generation, std::uint64_t lap);
    void step(const Loop& loop);
    void finishFile(const Loop& loop);
    void decode(bool video, const Loop& loop);
    void takeVideo(const Loop& loop);
    void takeAudio(const Loop& loop);
    void pushVideo(const AVFrame* frame, double pts);
    double framePts(const AVFrame* frame) const;
    bool interrupted() const { return interrupt_.load(); }

    std::unique_ptr<Av> av_;
    VideoInfo info_;
    std::string path_;
    int audioRate_ = 0;
    FrameQueue frames_{QUEUE_FRAMES};
    std::shared_ptr<AudioStream> audio_;
    std::vector<std::int16_t> audioBuffer_;

    // Shared with the game thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::pair<double, std::uint64_t>> pendingSeek_;
    Loop loop_;
    bool stopping_ = false;
    std::atomic<bool> interrupt_{false};
    std::thread worker_;

    // The worker's own.
    std::uint64_t generation_ = 0;
    std::uint64_t lap_ = 0;
    double target_ = 0;
    double lastVideoEnd_ = 0;
    bool atEnd_ = false;
    bool loopBackNeeded_ = false;
    bool pushedSinceSeek_ = false;
    bool readErrorLogged_ = false;
};

}  // namespace tavorin::platform::media
