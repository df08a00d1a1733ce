/*
 * Plays short generated films through a MobileVideo and checks its layout, subtitles, tap hint and
 * endings. The fixture attaches a native stage to a loop with a hand-driven clock, so playback
 * advances only when a test steps frames. Make must run before Play, because it attaches the stage
 * and creates the player object that Play uses. Results are read from the overlay's children, from
 * rendered pixels and from a counter raised by each VIDEO_FINISH event.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "interfaces/MobileVideo.hpp"
#include "platform/core/Loop.hpp"
#include "platform/device/AppDirectory.hpp"
#include "platform/device/KeyCodes.hpp"
#include "platform/device/KeyboardEvent.hpp"
#include "platform/device/NativeStage.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/HaloText.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/XmlFile.hpp"
#include "platform/media/SubtitleView.hpp"
#include "platform/media/TestMediaFiles.hpp"
#include "platform/media/VideoPlayer.hpp"

using namespace tavorin;
using interfaces::MobileVideo;
using interfaces::MobileVideoTexts;
using platform::core::Milliseconds;
using platform::device::AppDirectory;
using platform::device::KeyboardEvent;
using platform::device::KeyCodes;
using platform::device::NativeStage;
using platform::display::support::near;
using platform::media::mediatest::TestMediaFiles;

namespace {

// An 800 x 480 native stage over the software renderer; the media folder is the application
// directory, with a subtitle file per language; the fonts are the display tests' box font.
class MobileVideoTest : public ::testing::Test {
protected:
    // Declared before the loop, which is constructed from it. Members are destroyed in reverse
    // order, so the loop, canvas and stage also outlive the video that uses them.
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop{raw};
    platform::display::support::SoftwareCanvas canvas{800, 480};
    NativeStage stage;
    TestMediaFiles files;
    std::unique_ptr<MobileVideo> video;
    int finished = 0;

    void SetUp() override {
        stage.resize(800, 480);
        AppDirectory::overridePath(files.dir());
        std::filesystem::create_directories(files.dir() / "assets/videos");
        // Both files hold one cue from 0.2 s to 0.6 s but with different text, so a test can tell
        // which language was loaded.
        files.writeBytes("assets/videos/en.srt", "1\n00:00:00,200 --> 00:00:00,600\nHello\n");
        files.writeBytes("assets/videos/ru.srt", "1\n00:00:00,200 --> 00:00:00,600\n\xD0\x96\xD0\x81\n");
        for (const char* name : {MobileVideo::SUBTITLE_FONT, MobileVideo::TAP_HINT_FONT})
            platform::display::FontRegistry::add(
                name, platform::display::BitmapFont::fromXml(
                          *platform::display::XmlFile::parse(platform::display::support::miniFontXml(), "mini.fnt"),
                          canvas.solid(128, 128, {255, 255, 255, 255})));
    }
    void TearDown() override {
        // The video goes first, while the fonts and the directory override it was created under
        // are still in place.
        video.reset();
        AppDirectory::overridePath(std::nullopt);
        for (const char* name : {MobileVideo::SUBTITLE_FONT, MobileVideo::TAP_HINT_FONT})
            platform::display::FontRegistry::remove(name);
    }

    void Make(int videoPlanes, const std::string& lang = "en", bool showTapMessage = true) {
        // The plane count passed here decides the layout: the tests use 1 for a fitted video and 0
        // for the fixed box.
        stage.attach(loop, canvas.sdl(), videoPlanes);
        video = std::make_unique<MobileVideo>(stage, MobileVideoTexts{lang, "Tap to skip", 1.5}, showTapMessage);
        video->addEventListener(MobileVideo::VIDEO_FINISH, [this](platform::core::Event&) { ++finished; });
    }
    // A 16:9 film of one second (frame n is grey n x 5), played from the application directory.
    void Play(double seconds = 1) {
        // A failed ASSERT returns from this helper only, so playVideo is skipped but the calling
        // test carries on.
        ASSERT_FALSE(files.makeCounterVideo("trailer.mp4", 128, 72, 25, seconds, false).empty());
        video->playVideo("trailer.mp4");
    }
    void Frame() {
        // Decoding takes real time while the loop's clock is simulated. Waiting for the decoder
        // before each step keeps the picture matched to the simulated time; the ten seconds are
        // only an upper limit. The null checks allow stepping after the video is gone or before it
        // has a player.
        if (video && video->player()) video->player()->waitForDecoder(std::chrono::seconds(10));
        // One step is 20 ms, half a film frame at 25 frames per second, so 50 steps make one
        // second.
        loop.advance(Milliseconds(20), raw);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    platform::display::Bitmap Draw() {
        // The overlay is drawn over black, so areas it leaves uncovered read as black.
        canvas.renderer().clear(0x000000);
        canvas.renderer().drawInPixels(stage.overlay());
        return canvas.renderer().readPixels();
    }
    bool Back() {
        KeyboardEvent key(KeyboardEvent::KEY_DOWN, KeyCodes::BACK);
        stage.dispatchEvent(key);
        // True only if a listener both prevented the default action and stopped propagation;
        // either one alone does not count as taking the key.
        return key.isDefaultPrevented() && key.stopsPropagation();
    }
    void Tap() { stage.dispatchEventWith(NativeStage::CLICK, false, platform::display::Point{400, 240}); }
};

}  // namespace

TEST_F(MobileVideoTest, OnAVideoPlaneTheVideoIsFittedToTheScreenAndTheHintSitsAtItsTop) {
    Make(1);
    EXPECT_TRUE(video->hasVideoPlane());
    Play();
    Frames(3);
    // 1280 x 720 (here 128 x 72) on 800 x 480: 800 x 450 at y 15.
    const auto& viewport = video->viewport();
    EXPECT_FLOAT_EQ(viewport.x, 0);
    EXPECT_FLOAT_EQ(viewport.y, 15);
    EXPECT_FLOAT_EQ(viewport.width, 800);
    EXPECT_FLOAT_EQ(viewport.height, 450);
    ASSERT_NE(video->tapHint(), nullptr);
    EXPECT_FLOAT_EQ(video->tapHint()->y(), 25);
    EXPECT_EQ(video->tapHint()->text(), "Tap to skip");
    EXPECT_FLOAT_EQ(video->tapHint()->face().fontSize(), 45) << "30 x the theme's text scale";

    const auto pixels = Draw();
    EXPECT_TRUE(near(pixels.pixel(400, 8), {0, 0, 0, 255})) << "above the video";
    EXPECT_TRUE(near(pixels.pixel(400, 472), {0, 0, 0, 255})) << "below the video";
    const int grey = pixels.pixel(5, 400).r;
    EXPECT_EQ(pixels.pixel(795, 400).r, grey) << "the video spans the width";
    // Three steps make 60 ms, which falls in film frame 1 (40 to 80 ms).
    EXPECT_EQ(TestMediaFiles::frameOfGrey(grey), 1);
}

TEST_F(MobileVideoTest, WithoutAVideoPlaneItPlaysInAFixedBoxAtY240) {
    Make(0);
    EXPECT_FALSE(video->hasVideoPlane());
    Play();
    Frames(3);
    EXPECT_FLOAT_EQ(video->viewport().y, 240);
    EXPECT_FLOAT_EQ(video->viewport().width, 640);
    EXPECT_FLOAT_EQ(video->viewport().height, 480);
    ASSERT_NE(video->tapHint(), nullptr);
    // The same 10 pixel offset from the top of the video: 240 + 10.
    EXPECT_FLOAT_EQ(video->tapHint()->y(), 250);
    const auto pixels = Draw();
    EXPECT_TRUE(near(pixels.pixel(700, 300), {0, 0, 0, 255})) << "right of the box";
    EXPECT_TRUE(near(pixels.pixel(320, 200), {0, 0, 0, 255})) << "above the box";
    EXPECT_EQ(TestMediaFiles::frameOfGrey(pixels.pixel(320, 400).r), 1);
}

TEST_F(MobileVideoTest, SubtitlesComeFromThePlayersLanguageAndFollowTheVideo) {
    Make(1, "ru");
    Play();
    // At 0.04 s the cue has not started, so the view exists but its text is empty.
    Frames(2);
    ASSERT_NE(video->subtitles(), nullptr);
    EXPECT_EQ(video->subtitles()->text(), "");
    Frames(10);  // 0.24 s
    EXPECT_EQ(video->subtitles()->text(), "\xD0\x96\xD0\x81");
    Frames(20);  // 0.64 s
    EXPECT_EQ(video->subtitles()->text(), "");
}

TEST_F(MobileVideoTest, AMissingSubtitleFileLeavesTheVideoWithoutSubtitles) {
    platform::display::support::LogCapture log;
    Make(1, "zz");
    Play();
    Frames(15);
    // The view is still created, only without text, and at 0.3 s an existing cue would have been
    // showing.
    EXPECT_EQ(video->subtitles()->text(), "");
    EXPECT_GE(log.count("zz.srt"), 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(MobileVideoTest, ATapOrTheBackKeyEndsItOnceTheVideoHasToldItsSize) {
    Make(1);
    Play();
    Tap();
    EXPECT_FALSE(Back()) << "before the size is known the back key is not taken";
    EXPECT_EQ(finished, 0);
    Frames(2);
    // This tap ends the video but does not dispose it, so the back key below still reaches it and
    // raises the count again.
    Tap();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Back()) << "the back key is kept from the app";
    EXPECT_EQ(finished, 2) << "every ending tells again";

    KeyboardEvent other(KeyboardEvent::KEY_DOWN, KeyCodes::ENTER);
    stage.dispatchEvent(other);
    EXPECT_FALSE(other.isDefaultPrevented());
    EXPECT_EQ(finished, 2);
}

TEST_F(MobileVideoTest, TheEndOfTheFileEndsItAndItsListenerMayDisposeIt) {
    Make(1);
    // Drops the counting listener added by Make; otherwise each ending would be counted twice.
    video->removeEventListeners(nullptr);
    // The listener destroys the object that is still dispatching to it, so neither the listener
    // nor the dispatch may touch the video after the reset.
    video->addEventListener(MobileVideo::VIDEO_FINISH, [this](platform::core::Event&) {
        ++finished;
        video->Dispose();  // as the home screen does
        video.reset();
    });
    Play(0.4);
    // The film lasts 20 steps. The limit of 100 makes a missing finish event fail the test rather
    // than loop forever.
    for (int i = 0; i < 100 && video; ++i) Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stage.overlay().numChildren(), 0) << "nothing left on the native stage";
    // Later frames, taps and keys must find no listener left behind by the destroyed video.
    Frames(3);
    Tap();
    EXPECT_FALSE(Back());
}

TEST_F(MobileVideoTest, AVideoThatCannotBeOpenedEndsAtOnceSoNobodyWaitsForIt) {
    platform::display::support::LogCapture log;
    Make(1);
    video->playVideo("assets/videos/missing.mp4");
    EXPECT_EQ(finished, 0) << "told at the next frame, as a stream reports";
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_GE(log.count("missing.mp4"), 1);
}

TEST_F(MobileVideoTest, TheHintFadesOutFromTwoToFourSecondsAndCanBeLeftOut) {
    Make(1);
    Play(5);
    Frames(2);
    ASSERT_NE(video->tapHint(), nullptr);
    // Together with the two steps above this is 100 x 20 ms, the last moment of full opacity.
    Frames(98);  // 2 s
    EXPECT_FLOAT_EQ(video->tapHint()->alpha(), 1);
    Frames(50);  // 3 s
    EXPECT_GT(video->tapHint()->alpha(), 0.05);
    EXPECT_LT(video->tapHint()->alpha(), 0.95);
    Frames(51);  // past 4 s
    EXPECT_FLOAT_EQ(video->tapHint()->alpha(), 0);

    // Without this, Make would construct the new video before the assignment destroyed the old
    // one, and both would share the stage.
    video.reset();
    Make(1, "en", false);
    Play();
    Frames(3);
    EXPECT_EQ(video->tapHint(), nullptr);
    EXPECT_NE(video->subtitles(), nullptr);
}

TEST_F(MobileVideoTest, DisposeTakesEverythingOffTheNativeStage) {
    Make(1);
    Play();
    Frames(3);
    EXPECT_EQ(stage.overlay().numChildren(), 3) << "video, subtitles, hint";
    video->Dispose();
    EXPECT_EQ(stage.overlay().numChildren(), 0);
    Tap();
    EXPECT_FALSE(Back());
    Frames(3);
    // Disposing is silent: it removes the children and the input listeners without sending
    // VIDEO_FINISH.
    EXPECT_EQ(finished, 0);
}

TEST_F(MobileVideoTest, ANativeStageWithoutARuntimeEndsTheVideoAtOnce) {
    platform::display::support::LogCapture log;
    // Never attached, so there is no loop to deliver the ending at a later frame; the event
    // arrives before playVideo returns.
    NativeStage detached;
    MobileVideo lonely(detached, MobileVideoTexts{});
    int ended = 0;
    lonely.addEventListener(MobileVideo::VIDEO_FINISH, [&](platform::core::Event&) { ++ended; });
    lonely.playVideo("trailer.mp4");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.count("no loop"), 1);
}
