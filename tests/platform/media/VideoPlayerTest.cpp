/*
 * Drives a player with a hand-advanced clock and checks its pictures, events and sound frame by
 * frame. The decoder works in real time, so step() first waits for it and then advances the loop,
 * which makes the outcome independent of the machine's speed. Listeners added in make() collect
 * statuses and reached times in the fixture, and shown() reads the frame number from the picture's
 * grey level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TestMediaFiles.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Loop.hpp"
#include "platform/media/SoundSystem.hpp"
#include "platform/media/VideoPlayer.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::media;
using core::Milliseconds;
using mediatest::TestMediaFiles;

namespace {

constexpr int FPS = 25;
// Exactly 40, with no remainder, so whole-millisecond steps stay in line with the frames.
constexpr int FRAME_MS = 1000 / FPS;

// Made once: encoding is the slow part of these tests.
struct Videos {
    // Must come first: the initialisers below write into its folder, which has to exist by then.
    TestMediaFiles files;
    std::string silent = files.makeCounterVideo("counter.mp4", 160, 90, FPS, 2.0, false);
    std::string withSound = files.makeCounterVideo("counter-sound.mp4", 160, 90, FPS, 2.0, true);
    std::string flv = files.makeCounterVideo("counter.flv", 160, 90, FPS, 2.0, false);
};

const Videos& videos() {
    // Built on the first call and kept until the program ends, when the folder is deleted.
    static const Videos made;
    return made;
}

}  // namespace

class VideoPlayerTest : public ::testing::Test {
protected:
    core::ManualTimeSource raw;
    core::Loop loop{raw};
    std::vector<VideoStatus> statuses;
    std::vector<double> reached;
    // Declared last and so destroyed first, while the loop it was built on and the vectors its
    // listeners fill still exist.
    std::unique_ptr<VideoPlayer> player;

    void SetUp() override {
        ASSERT_FALSE(videos().silent.empty()) << "the ffmpeg command could not make the test videos";
        make(nullptr);
    }

    // Replaces the player and attaches fresh listeners, but keeps what statuses and reached
    // already hold; a test that reuses them clears them itself.
    void make(SoundSystem* sound) {
        player = std::make_unique<VideoPlayer>(loop, sound);
        player->addEventListener(VideoPlayer::STATUS,
                                 [this](core::Event& e) { statuses.push_back(*e.dataAs<VideoStatus>()); });
        player->addEventListener(VideoPlayer::TIME_REACHED,
                                 [this](core::Event& e) { reached.push_back(*e.dataAs<double>()); });
    }

    // Lets the decoder catch up (it runs in real time, the clock here does not), then one frame.
    void step(int ms) {
        // With no file open there is no decoding to wait for, and the step just advances the loop.
        if (player->isOpen()) {
            ASSERT_TRUE(player->waitForDecoder(std::chrono::seconds(10)));
        }
        loop.advance(Milliseconds(ms), raw);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) step(FRAME_MS);
    }

    // The frame number the picture shows, read from its grey level.
    int shown() const {
        const VideoFrame* frame = player->currentFrame();
        // -1 can never equal a real frame number, so a missing picture fails the comparison
        // instead of crashing.
        return frame ? TestMediaFiles::frameOfGrey(frame->pixels.at(0)) : -1;
    }
};

TEST_F(VideoPlayerTest, ReportsMetadataAndStatusesAtTheNextFrameForEachContainer) {
    for (const std::string& path : {videos().silent, videos().flv, videos().withSound}) {
        make(nullptr);
        std::optional<VideoInfo> info;
        player->addEventListener(VideoPlayer::METADATA, [&](core::Event& e) { info = *e.dataAs<VideoInfo>(); });
        statuses.clear();
        ASSERT_TRUE(player->open(path)) << path;
        player->play();
        EXPECT_FALSE(info.has_value()) << "events come on the next frame, after listeners could be added";
        step(0);
        ASSERT_TRUE(info.has_value()) << path;
        EXPECT_EQ(info->width, 160);
        EXPECT_EQ(info->height, 90);
        EXPECT_NEAR(info->duration, 2.0, 0.05) << path;
        EXPECT_DOUBLE_EQ(info->frameRate, 25.0);
        EXPECT_FALSE(info->hasAudio) << "no sound system was given";
        EXPECT_EQ(statuses, std::vector<VideoStatus>{VideoStatus::Playing});
    }
}

TEST_F(VideoPlayerTest, AFileThatCannotBeOpenedSaysSoOnceAndIsLogged) {
    TestMediaFiles files;
    std::vector<std::string> logged;
    // The sink is shared by the whole program, so the previous one is kept and put back below.
    auto previous = core::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    for (const std::string& path : {files.path("missing.flv"), files.writeBytes("junk.mp4", std::string(5000, 'j'))}) {
        statuses.clear();
        EXPECT_FALSE(player->open(path));
        player->play();
        loop.advance(Milliseconds(40), raw);
        // The play() call must add no Playing status after the failed open.
        EXPECT_EQ(statuses, std::vector<VideoStatus>{VideoStatus::CannotOpen}) << path;
        EXPECT_EQ(player->currentFrame(), nullptr);
    }
    core::Log::setSink(previous);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("missing.flv"), std::string::npos) << logged[0];
}

TEST_F(VideoPlayerTest, EveryFrameIsShownOnTimeOnTheEngineClockUntilTheEndOfTheFile) {
    ASSERT_TRUE(player->open(videos().silent));
    player->play();
    step(0);
    // 2 seconds hold frames 0 to 49. The check comes before the step, so the last step moves the
    // time from 1.96 to 2.0 and ends the file.
    for (int k = 0; k < 2 * FPS; ++k) {
        EXPECT_EQ(shown(), k) << "at " << k * FRAME_MS << " ms";
        step(FRAME_MS);
    }
    EXPECT_EQ(statuses, (std::vector<VideoStatus>{VideoStatus::Playing, VideoStatus::EndOfFile}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->time(), 2.0, 1e-6);
    EXPECT_EQ(shown(), 49) << "the last picture stays";

    player->play();  // after the end: from the start again
    step(0);
    step(FRAME_MS);
    EXPECT_EQ(shown(), 1);
}

TEST_F(VideoPlayerTest, SeekingLandsOnTheExactFrameEvenBetweenKeyframesAndWhilePaused) {
    ASSERT_TRUE(player->open(videos().silent));
    // Keyframes come every 10 frames: 0.41 s is keyframe 10, 0.39 s is frame 9 just before it, and
    // 1.23 s is frame 30. 2.5 s is past the end and must stop at frame 49. The order mixes jumps
    // forwards and backwards.
    for (const double t : {1.23, 0.5, 0.0, 1.96, 0.41, 0.39, 2.5}) {
        player->seek(t);
        step(0);
        // The tiny addition keeps a product that falls just short of a whole number from being
        // rounded down a frame.
        const int expected = std::min(49, static_cast<int>(std::floor(t * FPS + 1e-9)));
        EXPECT_EQ(shown(), expected) << "seek to " << t;
        EXPECT_NEAR(player->time(), std::min(t, player->info().duration), 1e-9);
    }
    EXPECT_TRUE(statuses.empty()) << "seeking while paused plays nothing";
}

TEST_F(VideoPlayerTest, LoopsAStretchSeamlesslyAndGoesOnPastItOnceTheLoopIsRemoved) {
    ASSERT_TRUE(player->open(videos().silent));
    // Starts at frame 7, before the stretch: playback has to run into the loop rather than jump to
    // its start.
    player->seek(0.28);
    player->setLoop(0.4, 0.8);  // frames 10 to 19
    player->play();
    std::vector<int> seen;
    for (int i = 0; i < 28; ++i) {
        step(i == 0 ? 0 : FRAME_MS);
        seen.push_back(shown());
    }
    // The loop end is exclusive. Frame 20 would be due at 0.8 s, and frame 10 is shown in its
    // place without a repeated or missing picture.
    const std::vector<int> expected = {7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 10, 11, 12, 13, 14};
    EXPECT_EQ(seen, expected);
    player->removeLoop();
    // The last picture seen was 14, and eight frames on is 22, past the old loop end at 20.
    frames(8);
    EXPECT_EQ(shown(), 22);
    EXPECT_EQ(statuses, std::vector<VideoStatus>{VideoStatus::Playing});
}

TEST_F(VideoPlayerTest, ALoopSetAfterTheDecoderReachedTheEndStillLoopsAndOnePastTheEndClosesAtIt) {
    ASSERT_TRUE(player->open(videos().silent));
    player->seek(1.7);
    player->play();
    step(0);  // the decoder reads on to the end of the file meanwhile
    player->setLoop(1.0, 1.8);
    // Four frames take 1.7 s to 1.86 s. The 0.06 s beyond the loop end is carried over, giving
    // 1.06 s, which is frame 26.
    frames(4);  // 1.86: past the loop end
    EXPECT_EQ(shown(), 26) << "jumped back to 1.0 at 1.8 and went 2 frames on";

    player->setLoop(1.6, 9.0);  // beyond the end of the file
    player->seek(1.9);
    // The loop closes at the file's end, 2.0 s: 1.9 s plus 0.16 s overshoots by 0.06 s and lands
    // on 1.66 s, frame 41. No EndOfFile status may appear.
    frames(4);
    EXPECT_EQ(shown(), 41);
    EXPECT_EQ(statuses, std::vector<VideoStatus>{VideoStatus::Playing});
}

TEST_F(VideoPlayerTest, PausingFreezesTimeAndPictureAndAnAskedTimeIsReportedOnce) {
    ASSERT_TRUE(player->open(videos().silent));
    player->askTime(0.5);
    player->play();
    // Twelve frames reach 0.48 s. The thirteenth reaches 0.52 s and reports the time asked for,
    // 0.5, not the time at which it was noticed.
    frames(12);
    EXPECT_TRUE(reached.empty());
    step(FRAME_MS);
    EXPECT_EQ(reached, std::vector<double>{0.5});
    player->pause();
    step(500);
    EXPECT_EQ(shown(), 13);
    EXPECT_NEAR(player->time(), 0.52, 1e-9);
    player->play();
    step(FRAME_MS);
    EXPECT_EQ(shown(), 14);
    frames(10);
    EXPECT_EQ(reached, std::vector<double>{0.5});
    EXPECT_EQ(statuses, (std::vector<VideoStatus>{VideoStatus::Playing, VideoStatus::Paused, VideoStatus::Playing}));

    player->askTime(1.0);
    // The player is already at 0.96 s, so a time that has passed is still reported on a later
    // frame, while the replaced 1.0 never is.
    player->askTime(0.9);  // replaces the last one
    frames(10);
    EXPECT_EQ(reached, (std::vector<double>{0.5, 0.9}));
}

TEST_F(VideoPlayerTest, TheSoundTrackPlaysThroughTheMixerOnlyWhileThePictureDoes) {
    // Driven by the engine clock, the sound advances with the loop's steps instead of in real
    // time.
    SoundSystem sound(SoundSystem::Drive::EngineClock);
    ASSERT_TRUE(sound.isOpen());
    sound.attach(loop);
    std::vector<std::int16_t> heard;
    // Keeps just the newest block, n stereo frames or 2 * n samples, so loudness() judges the
    // latest sound alone.
    sound.setCapture([&](const std::int16_t* f, int n) { heard.assign(f, f + 2 * n); });
    const auto loudness = [&] {
        double sum = 0;
        for (std::int16_t s : heard) sum += std::abs(s);
        return heard.empty() ? 0.0 : sum / static_cast<double>(heard.size());
    };
    make(&sound);
    std::optional<VideoInfo> info;
    player->addEventListener(VideoPlayer::METADATA, [&](core::Event& e) { info = *e.dataAs<VideoInfo>(); });
    ASSERT_TRUE(player->open(videos().withSound));
    player->play();
    frames(10);
    ASSERT_TRUE(info && info->hasAudio);
    EXPECT_GT(loudness(), 1000.0) << "the 440 Hz tone is heard";
    player->pause();
    step(FRAME_MS);
    // The second step replaces the block captured on the first frame after the pause, and silence
    // is judged on this one.
    step(FRAME_MS);
    EXPECT_EQ(loudness(), 0.0);
    player->seek(1.0);
    player->play();
    frames(3);
    EXPECT_GT(loudness(), 1000.0) << "heard again after a seek";
    // The player belongs to the fixture and outlives the local sound system, so it has to let go
    // of its voice while the mixer still exists.
    player->Dispose();
    step(FRAME_MS);
    EXPECT_EQ(loudness(), 0.0);
    EXPECT_EQ(sound.mixer().liveVoices(), 0);
}

TEST_F(VideoPlayerTest, DisposingWhileTheDecoderWaitsOnAFullQueueDoesNotHang) {
    ASSERT_TRUE(player->open(videos().silent));
    // Nothing takes pictures out here, as the loop is never advanced, so the decoder has gone as
    // far as it can when Dispose is called.
    ASSERT_TRUE(player->waitForDecoder(std::chrono::seconds(10)));
    player->Dispose();
    EXPECT_FALSE(player->isOpen());
    // Destroying a player that was already disposed must work as well.
    player.reset();
}
