/*
 * Renders subtitles on a software canvas and reads the pixels back to check which cue shows, where
 * it sits and how it wraps. The fixture registers a font, then gives one view on the stage a track
 * of two cues. The tests set the moment with showAt or by advancing the stage, and look at text()
 * or at the pixels from draw().
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Loop.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/XmlFile.hpp"
#include "platform/media/SubtitleView.hpp"
#include "platform/media/VideoPlayer.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::media;
using core::Milliseconds;
using display::support::near;

// The display tests' mini font: every glyph an 8 x 10 white box, advance 10, size 10.
class SubtitleViewTest : public ::testing::Test {
protected:
    display::support::SoftwareCanvas canvas{800, 400};  // the stage is 400 units high: a unit a pixel
    core::ManualTimeSource raw;
    // Must stay declared after raw, from which it is built: members are constructed in declaration
    // order.
    display::Stage stage{raw, 800, 400};
    std::shared_ptr<SubtitleView> view;

    void SetUp() override {
        display::FontRegistry::add(
            "SubtitleMini",
            display::BitmapFont::fromXml(*display::XmlFile::parse(display::support::miniFontXml(), "mini.fnt"),
                                         canvas.solid(128, 128, {255, 255, 255, 255})));
        stage.setBackgroundColor(0x808080);  // a mid-grey picture
        view = stage.addChild(std::make_shared<SubtitleView>("SubtitleMini", 10));
        view->setVideoRect({50, 20, 300, 160});
        view->setTrack(
            SubtitleTrack::fromSubRip("1\n00:00:01,000 --> 00:00:02,000\nAB\n\n2\n00:00:03,000 --> 00:00:04,000\n"
                                      "WORDS WORDS WORDS WORDS WORDS WORDS WORDS WORDS\n",
                                      "test.srt"));
    }
    // Runs before the fixture's members are destroyed, so the font leaves the shared registry
    // while the canvas that made its texture still exists.
    void TearDown() override { display::FontRegistry::remove("SubtitleMini"); }

    display::Bitmap draw() {
        canvas.renderer().render(stage);
        return canvas.renderer().readPixels();
    }
};

TEST_F(SubtitleViewTest, ShowsTheCueOfTheMomentCentredNearTheBottomInWhiteOnABlackHalo) {
    view->showAt(Milliseconds(500));
    EXPECT_EQ(view->text(), "");
    view->showAt(Milliseconds(1500));
    EXPECT_EQ(view->text(), "AB");
    const auto pixels = draw();
    // "AB" is 20 units wide, centred on the video's middle (x 200); its line ends just above
    // the bottom margin (the video's bottom is at y 180).
    const float bottom = 20 + 160 * (1 - SubtitleView::BOTTOM_MARGIN);
    // Starting values that the first white pixel replaces. If there is none, whiteRight stays -1
    // and the assertion below stops the test before these numbers are used as pixel positions.
    int whiteLeft = 800, whiteRight = -1, whiteBottom = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 800; ++x)
            if (near(pixels.pixel(x, y), {255, 255, 255, 255}, 8)) {
                whiteLeft = std::min(whiteLeft, x);
                whiteRight = std::max(whiteRight, x);
                whiteBottom = std::max(whiteBottom, y);
            }
    ASSERT_GE(whiteRight, 0) << "no text drawn";
    // The tolerance allows for the gap after the last glyph: two 8-wide boxes in a 20-wide line
    // from x 190 are white from 190 to 207, whose middle is 198.5.
    EXPECT_NEAR((whiteLeft + whiteRight) / 2.0, 200.0, 2.0);
    EXPECT_LE(whiteBottom, bottom);
    EXPECT_GT(whiteBottom, bottom - 14);
    // The halo: black just outside the glyphs, the picture a little further off.
    EXPECT_TRUE(near(pixels.pixel(whiteLeft - 1, whiteBottom - 4), {0, 0, 0, 255}))
        << display::support::describe(pixels.pixel(whiteLeft - 1, whiteBottom - 4));
    EXPECT_TRUE(near(pixels.pixel(whiteLeft - 6, whiteBottom - 4), {128, 128, 128, 255}));

    view->showAt(Milliseconds(2500));
    EXPECT_EQ(view->text(), "");
}

TEST_F(SubtitleViewTest, ALongCueWrapsWithinTheVideosWidth) {
    // The cue has 47 characters, 470 units at an advance of 10, which cannot fit the video's 300.
    view->showAt(Milliseconds(3500));
    const auto pixels = draw();
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < 400; ++y) {
        bool white = false;
        for (int x = 0; x < 800 && !white; ++x) white = near(pixels.pixel(x, y), {255, 255, 255, 255}, 8);
        // A line is counted where a row with white follows a row without, so the ten rows of one
        // glyph line count once.
        if (white && !inLine) ++lines;
        inLine = white;
        // The video spans x 50 to 350, so 49 and 351 are the columns just outside it.
        for (int x : {0, 49, 351, 399})
            EXPECT_FALSE(near(pixels.pixel(x, y), {255, 255, 255, 255}, 8)) << x << "," << y;
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(SubtitleViewTest, FollowsAPlayersTimeEveryFrame) {
    core::Loop loop(raw);
    auto player = std::make_shared<VideoPlayer>(loop);
    view->follow(player);
    stage.advanceTime(Milliseconds(16));
    EXPECT_EQ(view->text(), "") << "a player that is not playing stays at 0 s";
    view->follow(nullptr);
    // 1200 ms is inside the first cue. Were the player still followed, the next frame would put
    // its 0 s back and empty the text.
    view->showAt(Milliseconds(1200));
    stage.advanceTime(Milliseconds(16));
    EXPECT_EQ(view->text(), "AB") << "no longer following";
}
