/*
 * Decodes a video file on a worker thread into RGBA pictures and 16-bit stereo sound, each stamped
 * with generation, lap and time. open() builds the FFmpeg state, start() launches run(), and each
 * turn of run() does one thing: a requested seek, a jump back to the loop start, or one packet
 * through step() and decode() to takeVideo() or takeAudio(). The public calls that arrive while it
 * runs only leave a request under the mutex; the FFmpeg state belongs to the worker until close()
 * has joined it. Seeks and close() also raise interrupt_, which cuts the current work short.
 */
#include "platform/media/VideoDecoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.hpp"

namespace tavorin::platform::media {

namespace {

// Frames and samples this close to a boundary count as on it.
constexpr double EPSILON = 1e-6;

std::string averror(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Owns every FFmpeg object of one open file. The free calls in the destructor accept null, so a
// half-built Av can be dropped at any point of open().
struct VideoDecoder::Av {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // The last picture skipped on the way to a seek target: shown when the file ends before another.
    AVFrame* skipped = av_frame_alloc();
    int videoIndex = -1;
    int audioIndex = -1;
    // Where the container's clock begins; subtracting it makes the video's own timeline start at
    // 0.
    double startSeconds = 0;

    ~Av() {
        av_frame_free(&skipped);
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&swr);
        sws_freeContext(sws);
        avcodec_free_context(&audio);
        avcodec_free_context(&video);
        avformat_close_input(&format);
    }

    // Stream ticks to seconds of the video: tick 90000 at a time base of 1/90000 is 1 s, and with
    // startSeconds 0.5 it becomes 0.5.
    double seconds(std::int64_t ts, int stream) const {
        return static_cast<double>(ts) * av_q2d(format->streams[stream]->time_base) - startSeconds;
    }

    // Opens the decoder of the best stream of `type`; false when there is none that decodes.
    bool openCodec(AVMediaType type, AVCodecContext*& ctx, int& index, int related) {
        const AVCodec* codec = nullptr;
        index = av_find_best_stream(format, type, -1, related, &codec, 0);
        if (index < 0 || !codec) return false;
        ctx = avcodec_alloc_context3(codec);
        if (!ctx || avcodec_parameters_to_context(ctx, format->streams[index]->codecpar) < 0) return false;
        // One thread decodes the game's largest video many times faster than it plays, and
        // leaves the other cores to the renderer (llvmpipe draws on all of them).
        ctx->thread_count = 1;
        return avcodec_open2(ctx, codec, nullptr) == 0;
    }

    bool openResampler(int rate) {
        // Some files give only the number of channels; the resampler needs a real layout to mix
        // from.
        if (audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&audio->ch_layout, audio->ch_layout.nb_channels);
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, 2);
        // Interleaved stereo, which is why takeAudio() counts two values for each sample frame.
        return swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, rate, &audio->ch_layout, audio->sample_fmt,
                                   audio->sample_rate, 0, nullptr) == 0 &&
               swr_init(swr) == 0;
    }
};

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder() { close(); }

bool VideoDecoder::open(const std::string& path, int audioRate, std::string& error) {
    // Joins any earlier worker, so the members below can be written without the lock.
    close();
    // Failures are reported once, by us, with the file's name; FFmpeg's own lines would repeat them.
    av_log_set_level(AV_LOG_QUIET);
    // Held locally until everything has worked: an early return frees it and leaves av_ null, and
    // start() then does nothing.
    auto av = std::make_unique<Av>();
    if (const int r = avformat_open_input(&av->format, path.c_str(), nullptr, nullptr); r < 0) {
        error = "cannot open " + path + ": " + averror(r);
        return false;
    }
    if (const int r = avformat_find_stream_info(av->format, nullptr); r < 0) {
        error = "cannot read " + path + ": " + averror(r);
        return false;
    }
    if (!av->openCodec(AVMEDIA_TYPE_VIDEO, av->video, av->videoIndex, -1)) {
        error = path + " has no picture that can be decoded";
        return false;
    }
    if (av->format->start_time != AV_NOPTS_VALUE)
        av->startSeconds = static_cast<double>(av->format->start_time) / AV_TIME_BASE;
    AVStream* stream = av->format->streams[av->videoIndex];
    info_ = VideoInfo{};
    info_.width = av->video->width;
    info_.height = av->video->height;
    const AVRational rate = av_guess_frame_rate(av->format, stream, nullptr);
    // Must stay above zero, since 1 / frameRate is used as the length of a picture: 0.04 s at the
    // fallback of 25.
    info_.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    // The container's duration is preferred, then the stream's; with neither it stays 0, which
    // VideoPlayer takes as unknown.
    if (av->format->duration != AV_NOPTS_VALUE)
        info_.duration = static_cast<double>(av->format->duration) / AV_TIME_BASE;
    else if (stream->duration != AV_NOPTS_VALUE)
        info_.duration = static_cast<double>(stream->duration) * av_q2d(stream->time_base);

    audio_.reset();
    if (audioRate > 0 && av->openCodec(AVMEDIA_TYPE_AUDIO, av->audio, av->audioIndex, av->videoIndex)) {
        if (av->openResampler(audioRate)) {
            info_.hasAudio = true;
            // Twice the picture queue, so the sound never holds the pictures up.
            audio_ = std::make_shared<AudioStream>(audioRate, 2.0);
        } else {
            core::Log::trace("media/VideoDecoder.cpp open",
                             "the sound of " + path + " cannot be converted, it plays silent");
        }
    }
    // From here on a null audio context means no sound: step(), finishFile() and seekTo() all test
    // it.
    if (!info_.hasAudio) avcodec_free_context(&av->audio);
    av_ = std::move(av);
    path_ = path;
    audioRate_ = audioRate;
    return true;
}

void VideoDecoder::start() {
    // Assigning to a std::thread that is still joinable would end the program.
    if (!av_ || worker_.joinable()) return;
    // close(), which open() calls, left both flags set; run() would return at once if they stayed
    // so.
    stopping_ = false;
    interrupt_ = false;
    generation_ = lap_ = 0;
    target_ = lastVideoEnd_ = 0;
    atEnd_ = loopBackNeeded_ = false;
    worker_ = std::thread([this] { run(); });
}

void VideoDecoder::close() {
    {
        // Changed under the lock so that the worker cannot check its wait condition, miss the
        // change and then sleep through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        interrupt_ = true;
    }
    wake_.notify_all();
    frames_.interrupt();
    if (audio_) audio_->interrupt();
    // The queue and the stream are interrupted first, as the worker may be waiting in a push; av_
    // may go only after the join, because the worker uses it without a lock.
    if (worker_.joinable()) worker_.join();
    av_.reset();
    pendingSeek_.reset();
    loop_ = Loop{};
}

// A newer request replaces one not yet taken up, so of several quick seeks only the last need be
// carried out. The caller chooses the generation.
void VideoDecoder::seek(double seconds, std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        pendingSeek_ = std::make_pair(std::max(0.0, seconds), generation);
        interrupt_ = true;
    }
    wake_.notify_all();
    frames_.interrupt();
    if (audio_) audio_->interrupt();
}

void VideoDecoder::setLoop(double start, double end) {
    {
        std::lock_guard lock(mutex_);
        // An end at or before the start switches the loop off. The worker is woken because a loop
        // set at the end of the file gives it work again.
        loop_ = Loop{end > start, start, end};
    }
    wake_.notify_all();
}

void VideoDecoder::clearLoop() {
    // No wake-up is needed: clearing a loop can never make the worker's wait condition true.
    std::lock_guard lock(mutex_);
    loop_.active = false;
}

void VideoDecoder::run() {
    for (;;) {
        Loop loop;
        std::optional<std::pair<double, std::uint64_t>> seek;
        {
            std::unique_lock lock(mutex_);
            // Sleeps only when the file has ended and there is neither a seek, a loop nor a stop
            // to act on.
            wake_.wait(lock, [&] { return stopping_ || pendingSeek_ || !atEnd_ || loop_.active; });
            if (stopping_) return;
            seek = std::exchange(pendingSeek_, std::nullopt);
            // Cleared under the same lock that takes the seek: a seek arriving later raises it
            // again and is not lost.
            interrupt_ = false;
            // A copy, so that the whole turn works with one pair of loop times while the game
            // thread may set another.
            loop = loop_;
        }
        if (seek)
            seekTo(seek->first, seek->second, 0);
        else if (atEnd_)
            seekTo(loop.start, generation_, lap_ + 1);  // the end of the file closes the looped stretch
        else
            step(loop);
    }
}

// Serves both kinds of jump: a requested seek brings a new generation and lap 0, a loop jump keeps
// the generation and raises the lap.
void VideoDecoder::seekTo(double target, std::uint64_t generation, std::uint64_t lap) {
    generation_ = generation;
    lap_ = lap;
    target_ = target;
    // Pictures without a timestamp are counted on from here, and an end mark with no picture
    // before it gets this time.
    lastVideoEnd_ = target;
    atEnd_ = false;
    loopBackNeeded_ = false;
    pushedSinceSeek_ = false;
    av_frame_unref(av_->skipped);
    frames_.purgeBefore(generation);
    const AVStream* stream = av_->format->streams[av_->videoIndex];
    // The reverse of Av::seconds(): target 2 s with startSeconds 0.5 and a time base of 1/90000
    // gives tick 225000.
    const auto ts = static_cast<std::int64_t>((target + av_->startSeconds) / av_q2d(stream->time_base));
    // Lands on a key frame at or before the target, since decoding cannot begin between key
    // frames; takeVideo() and takeAudio() drop what lies before the target.
    if (const int r = av_seek_frame(av_->format, av_->videoIndex, ts, AVSEEK_FLAG_BACKWARD); r < 0) {
        core::Log::trace("media/VideoDecoder.cpp seekTo",
                         "cannot seek in " + path_ + ": " + averror(r) + ", decoding from the start");
        av_seek_frame(av_->format, av_->videoIndex, 0, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_BYTE);
    }
    // Also ends the draining state finishFile() puts the decoders in; without it they would refuse
    // new packets.
    avcodec_flush_buffers(av_->video);
    if (av_->audio) {
        avcodec_flush_buffers(av_->audio);
        swr_init(av_->swr);  // forgets the samples it held from before the seek
    }
}

void VideoDecoder::step(const Loop& loop) {
    AVPacket* packet = av_->packet;
    // A read error is handled like the end of the file.
    if (const int r = av_read_frame(av_->format, packet); r < 0) {
        if (r != AVERROR_EOF && !readErrorLogged_) {
            core::Log::trace("media/VideoDecoder.cpp step",
                             "reading " + path_ + " failed: " + averror(r) + ", it ends here");
            readErrorLogged_ = true;
        }
        finishFile(loop);
        return;
    }
    if (packet->stream_index == av_->videoIndex || (av_->audio && packet->stream_index == av_->audioIndex)) {
        const bool video = packet->stream_index == av_->videoIndex;
        // One packet can yield no frame or several, so decode() empties the decoder before the
        // next packet is sent.
        if (avcodec_send_packet(video ? av_->video : av_->audio, packet) == 0) decode(video, loop);
    }
    av_packet_unref(packet);
    // Done here and not in takeVideo(), because seekTo() flushes the decoder that decode() is
    // still reading from.
    if (loopBackNeeded_) seekTo(loop.start, generation_, lap_ + 1);
}

void VideoDecoder::finishFile(const Loop& loop) {
    // Whatever the decoders still hold comes out first.
    avcodec_send_packet(av_->video, nullptr);
    decode(true, loop);
    if (av_->audio) {
        avcodec_send_packet(av_->audio, nullptr);
        decode(false, loop);
    }
    if (loop.active) {
        seekTo(loop.start, generation_, lap_ + 1);
        return;
    }
    // Unreferencing a frame resets its width to 0, so a width above 0 means that a skipped picture
    // is held.
    if (!pushedSinceSeek_ && av_->skipped->width > 0) {
        // Sought at or past the last picture: that picture is the one to show.
        av_frame_move_ref(av_->frame, av_->skipped);
        pushVideo(av_->frame, framePts(av_->frame));
        av_frame_unref(av_->frame);
    }
    // Parks the worker in run() until a seek, a loop or close().
    atEnd_ = true;
    VideoFrame mark;
    mark.generation = generation_;
    mark.lap = lap_;
    mark.pts = lastVideoEnd_;
    mark.endOfFile = true;
    frames_.push(std::move(mark), [this] { return interrupted(); });
}

void VideoDecoder::decode(bool video, const Loop& loop) {
    AVCodecContext* ctx = video ? av_->video : av_->audio;
    while (avcodec_receive_frame(ctx, av_->frame) == 0) {
        // After an interruption or the loop end the frames are still received, only not used, so
        // that the decoder is emptied.
        if (!loopBackNeeded_ && !interrupted()) video ? takeVideo(loop) : takeAudio(loop);
        av_frame_unref(av_->frame);
    }
}

// A picture without a timestamp is taken to follow directly on the one before.
double VideoDecoder::framePts(const AVFrame* frame) const {
    return frame->best_effort_timestamp == AV_NOPTS_VALUE ? lastVideoEnd_
                                                          : av_->seconds(frame->best_effort_timestamp, av_->videoIndex);
}

void VideoDecoder::takeVideo(const Loop& loop) {
    AVFrame* frame = av_->frame;
    const double pts = framePts(frame);
    // Skips only pictures that are over by the target. At 25 pictures a second and target 1.0, the
    // one at 0.96 ends at 1.0 and is skipped; one at 0.97 lasts until 1.01 and is shown.
    if (pts + 1.0 / info_.frameRate <= target_ + EPSILON) {  // before the time sought
        av_frame_unref(av_->skipped);
        av_frame_ref(av_->skipped, frame);
        return;
    }
    // The end is exclusive: with an end of 4.0 the picture at 3.96 is still shown and the one at
    // 4.0 causes the jump.
    if (loop.active && pts >= loop.end - EPSILON) {
        loopBackNeeded_ = true;
        return;
    }
    pushVideo(frame, pts);
}

void VideoDecoder::pushVideo(const AVFrame* frame, double pts) {
    const int w = frame->width;
    const int h = frame->height;
    // Size in and out are equal, so only the pixel format changes; the context is reused until
    // size or format differ.
    av_->sws = sws_getCachedContext(av_->sws, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGBA,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!av_->sws) return;
    VideoFrame out;
    out.generation = generation_;
    out.lap = lap_;
    out.pts = pts;
    out.width = w;
    out.height = h;
    out.pixels = frames_.spareBuffer(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* planes[1] = {out.pixels.data()};
    const int strides[1] = {w * 4};
    sws_scale(av_->sws, frame->data, frame->linesize, 0, h, planes, strides);
    // Never moves back, so after a seek beyond the last picture the end mark keeps the time
    // sought.
    lastVideoEnd_ = std::max(lastVideoEnd_, pts + 1.0 / info_.frameRate);
    pushedSinceSeek_ = true;
    frames_.push(std::move(out), [this] { return interrupted(); });
}

// Cuts the sound to the sample at both ends, at the seek target and at the loop end. Sound without
// a timestamp is dropped, as it cannot be placed.
void VideoDecoder::takeAudio(const Loop& loop) {
    const AVFrame* frame = av_->frame;
    if (frame->best_effort_timestamp == AV_NOPTS_VALUE) return;
    const double pts = av_->seconds(frame->best_effort_timestamp, av_->audioIndex);
    // An upper bound that includes samples the resampler still holds; swr_convert() returns the
    // real number.
    const int room = swr_get_out_samples(av_->swr, frame->nb_samples);
    if (room <= 0) return;
    audioBuffer_.resize(2 * static_cast<std::size_t>(room));
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(audioBuffer_.data())};
    const int n =
        swr_convert(av_->swr, out, room, const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    if (n <= 0) return;
    const double rate = audioRate_;
    // At 48000 Hz, 1024 samples from 1.00 with target 1.01 lose the first 480, and the other 544
    // start at 1.01. A block wholly before the target is skipped entirely.
    const int skip = pts < target_ ? std::min(n, static_cast<int>((target_ - pts) * rate)) : 0;
    const double at = pts + skip / rate;
    int count = n - skip;
    // A block that begins after the loop end gives a negative length, which becomes 0.
    if (loop.active) count = std::min(count, std::max(0, static_cast<int>((loop.end - at) * rate)));
    if (count > 0)
        audio_->push(generation_, lap_, at, audioBuffer_.data() + 2 * static_cast<std::size_t>(skip), count,
                     [this] { return interrupted(); });
}

}  // namespace tavorin::platform::media
