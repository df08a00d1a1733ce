#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/VideoNavigation.hpp"
#include "interfaces/VideoNavigationImage.hpp"
#include "platform/core/Loop.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "platform/display/Stage.hpp"
#include "platform/media/TestMediaFiles.hpp"
#include "platform/media/VideoPlayer.hpp"

using namespace tavorin;
using interfaces::IVideoNavigation;
using interfaces::VideoNavigation;
using interfaces::VideoNavigationImage;
using platform::core::Milliseconds;
using platform::media::mediatest::TestMediaFiles;

namespace {

constexpr auto kFrame = Milliseconds(20);

// A stage on a manual clock that runs the display tree's frame after the player's step, as the
// runtime does, and writes down every event a video sends with the film's time at that moment.
class VideoNavigationTest : public ::testing::Test {
protected:
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop{raw};
    platform::display::support::SoftwareCanvas canvas{160, 90};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(loop.clock(), 160, 90);
    TestMediaFiles files;
    std::shared_ptr<VideoNavigation> video;
    std::vector<std::string> heard;
    std::vector<double> heardAt;

    void SetUp() override {
        loop.addStep(platform::core::FramePhase::Frame, [this](platform::core::Duration e) { stage->advanceTime(e); });
    }

    void Make(const std::string& path) {
        video = stage->addChild(std::make_shared<VideoNavigation>(loop, canvas.sdl(), path));
        for (const auto& type : {IVideoNavigation::OPEN, IVideoNavigation::RESIZE, IVideoNavigation::TRIGGERED,
                                 IVideoNavigation::CLOSE})
            video->displayObject().addEventListener(type, [this, type](platform::core::Event&) {
                heard.push_back(type);
                heardAt.push_back(video->player() ? video->player()->time() : -1);
            });
    }
    // A 3 s film at 25 frames a second, a keyframe every 10.
    void MakeFilm(double seconds = 3) {
        const std::string path = files.makeCounterVideo("film.mp4", 64, 36, 25, seconds, false);
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make the test film";
        Make(path);
    }
    double Time() const { return video->player()->time(); }
    // One display frame; the decoder first catches up with a clock that runs faster than real time.
    void Frame() {
        if (video && video->player()) video->player()->waitForDecoder(std::chrono::seconds(10));
        loop.advance(kFrame, raw);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `done` or `limit` frames; false when the limit came first.
    bool FramesUntil(const std::function<bool()>& done, int limit = 500) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    // The film's frame number as the screen shows it (the test film's grey level tells it).
    int ShownFrame() {
        canvas.renderer().render(*stage);
        return TestMediaFiles::frameOfGrey(canvas.renderer().readPixels().pixel(4, 4).r);
    }
    int Count(const std::string& type) const { return static_cast<int>(std::count(heard.begin(), heard.end(), type)); }
};

}  // namespace

TEST_F(VideoNavigationTest, PlaysAtOnceAndSaysOpenOnceItsFirstPictureIsUp) {
    MakeFilm();
    EXPECT_FALSE(video->touchable());
    EXPECT_EQ(video->blendMode(), platform::display::BlendMode::None);
    EXPECT_TRUE(heard.empty());
    Frames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{IVideoNavigation::RESIZE, IVideoNavigation::OPEN}));
    EXPECT_GT(heardAt.back(), 0);
    EXPECT_FLOAT_EQ(video->width(), 64);
    EXPECT_NEAR(Time(), 0.2, 1e-9) << "playing from construction";
    Frames(10);
    EXPECT_EQ(Count(IVideoNavigation::OPEN), 1) << "once in the object's life";
}

TEST_F(VideoNavigationTest, ATriggerFiresOnceTheTimeIsWithinItsMarginButNeverInTheFirstTenthOfASecond) {
    MakeFilm();
    Frames(2);
    heard.clear();
    heardAt.clear();

    // Asked for 1.0 s while at 0.96: within the margin, but the request is only armed 0.1 s later.
    video->Goto(0.96);
    Frame();
    video->AskTrigger(1.0);
    Frames(4);  // 0.08 s
    EXPECT_EQ(Count(IVideoNavigation::TRIGGERED), 0);
    Frame();  // the arming delay has passed
    ASSERT_EQ(Count(IVideoNavigation::TRIGGERED), 1);

    // Asked ahead of time: fires at the first frame at or past 2.0 - 0.05.
    video->AskTrigger(2.0);
    ASSERT_TRUE(FramesUntil([&] { return Count(IVideoNavigation::TRIGGERED) == 2; }));
    EXPECT_GE(heardAt.back(), 1.95);
    EXPECT_LT(heardAt.back(), 1.95 + 0.021);
    Frames(20);
    EXPECT_EQ(Count(IVideoNavigation::TRIGGERED), 2) << "spent once fired";

    // A new request replaces the old one, and is armed from its own call.
    video->Goto(0.5);
    video->AskTrigger(0.6);
    Frames(3);
    video->AskTrigger(2.9);
    ASSERT_TRUE(FramesUntil([&] { return Count(IVideoNavigation::TRIGGERED) == 3; }));
    EXPECT_GE(heardAt.back(), 2.85);
}

TEST_F(VideoNavigationTest, LoopsJumpBackJustBeforeTheirEndUntilRemoved) {
    MakeFilm();
    video->SetLoop(0.5, 1.5);
    EXPECT_TRUE(video->IsInLoop());
    double latest = 0;
    bool wrapped = false;
    for (int i = 0; i < 150; ++i) {  // 3 s: three passes and more
        const double before = Time();
        Frame();
        latest = std::max(latest, Time());
        if (Time() < before) {
            wrapped = true;
            EXPECT_GE(before, 1.45 - 0.021) << "no jump before the end";
            EXPECT_NEAR(Time(), 0.5, 0.021) << "back to the loop's start";
        }
    }
    EXPECT_TRUE(wrapped);
    EXPECT_LT(latest, 1.45);

    video->RemoveLoop();
    EXPECT_FALSE(video->IsInLoop());
    ASSERT_TRUE(FramesUntil([&] { return Time() > 1.6; }, 100)) << "plays on past the old end";
}

TEST_F(VideoNavigationTest, ALoopSetPastItsEndStartsFromItsBeginning) {
    MakeFilm();
    video->Goto(2.5);
    Frames(2);
    video->SetLoop(0.5, 1.5);
    Frame();
    EXPECT_NEAR(Time(), 0.52, 1e-6);
    // A loop set ahead of where the film stands is played into.
    video->RemoveLoop();
    video->Goto(1.0);
    Frame();
    video->SetLoop(1.2, 2.0);
    Frames(3);
    EXPECT_NEAR(Time(), 1.08, 1e-6);
}

TEST_F(VideoNavigationTest, PausedThePictureFreezesAndTriggersWaitWhileTheFilmGoesOn) {
    MakeFilm();
    Frames(3);
    video->pause();
    const int shown = ShownFrame();
    video->AskTrigger(0.5);
    Frames(30);  // 0.6 s: the film is past 0.5
    EXPECT_GT(Time(), 0.6) << "the film's own time goes on";
    EXPECT_EQ(Count(IVideoNavigation::TRIGGERED), 0);
    EXPECT_EQ(ShownFrame(), shown) << "the picture is frozen";
    video->start();
    Frame();
    EXPECT_EQ(Count(IVideoNavigation::TRIGGERED), 1) << "at the first frame after start";
    EXPECT_GT(ShownFrame(), shown + 10);
}

TEST_F(VideoNavigationTest, AFilmThatRanToItsEndPlaysAgainAfterASeek) {
    MakeFilm(1);
    ASSERT_TRUE(FramesUntil([&] { return !video->player()->isPlaying(); }, 100)) << "the film ends";
    video->Goto(0.2);
    Frames(5);
    EXPECT_TRUE(video->player()->isPlaying());
    EXPECT_NEAR(Time(), 0.3, 0.021);
}

TEST_F(VideoNavigationTest, AFilmThatCannotBeOpenedSaysCloseSoTheCallerCanPutTheStillPictureThere) {
    platform::display::support::LogCapture log;
    Make(files.writeBytes("broken.flv", "not a film"));
    EXPECT_TRUE(heard.empty()) << "told at the next frame, once the caller listens";
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{IVideoNavigation::CLOSE}));
    EXPECT_GE(log.count("broken.flv"), 1);

    // What the home screen does on CLOSE: take it away and let the still picture stand in.
    stage->removeChild(video.get(), true);
    video.reset();
    Frames(3);
    Make(files.path("missing.flv"));
    Frames(3);
    EXPECT_EQ(Count(IVideoNavigation::CLOSE), 2);
}

// The still picture that stands in for the film.
class VideoNavigationImageTest : public ::testing::Test {
protected:
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop{raw};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(loop.clock(), 160, 90);
    std::shared_ptr<VideoNavigationImage> still;
    std::vector<std::string> heard;

    void SetUp() override {
        loop.addStep(platform::core::FramePhase::Frame, [this](platform::core::Duration e) { stage->advanceTime(e); });
        still = stage->addChild(std::make_shared<VideoNavigationImage>(loop.timers(), "assets/homescreen/video.flv"));
        for (const auto& type : {IVideoNavigation::OPEN, IVideoNavigation::RESIZE, IVideoNavigation::TRIGGERED,
                                 IVideoNavigation::CLOSE})
            still->addEventListener(type, [this, type](platform::core::Event&) { heard.push_back(type); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.advance(kFrame, raw);
    }
};

TEST_F(VideoNavigationImageTest, ADarkRectangleThatOpensATenthOfASecondAfterItIsMade) {
    EXPECT_FLOAT_EQ(still->width(), 320);
    EXPECT_FLOAT_EQ(still->height(), 180);
    EXPECT_EQ(still->color(), 0x11424Du);
    EXPECT_EQ(still->blendMode(), platform::display::BlendMode::None);
    Frames(4);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{IVideoNavigation::RESIZE, IVideoNavigation::OPEN}));
}

TEST_F(VideoNavigationImageTest, EveryTriggerFiresATenthOfASecondAfterItIsAskedWhateverTheTime) {
    Frames(5);
    heard.clear();
    still->RemoveLoop();
    still->Goto(24.3);
    still->AskTrigger(29.06);
    Frames(4);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{IVideoNavigation::TRIGGERED}));
    still->SetLoop(29.06, 38.6);
    EXPECT_TRUE(still->IsInLoop());
    Frames(20);
    EXPECT_EQ(heard.size(), 1u);

    // Paused, an armed trigger waits for start.
    still->pause();
    still->AskTrigger(1);
    Frames(10);
    EXPECT_EQ(heard.size(), 1u);
    still->start();
    Frames(1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(VideoNavigationImageTest, DisposedBeforeItOpensItSaysNothing) {
    still->AskTrigger(1);
    still->dispose();
    Frames(20);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(loop.timers().pendingCount(), 0u);
}
