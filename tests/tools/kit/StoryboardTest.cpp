/*
 * Exercises the storyboard kit from single values up to finished films. Keyframes and Wobble are
 * evaluated at chosen times, then small boards written to a TempDir go through Storyboard::load()
 * and StoryboardRenderer, whose frame() takes a time in seconds and gives a Bitmap to compare
 * pixel by pixel. The last two tests leave the temporary folder: one renders the home screen board
 * from the source tree and compares the moments between which the menus jump, the other opens
 * built videos through libavformat. Those need TAVORIN_SOURCE_DIR and TAVORIN_APP_DIR to point at
 * real folders.
 */
#include "kit/Storyboard.hpp"
#include "kit/Wobble.hpp"
#include "kit/StoryboardRenderer.hpp"
#include "kit/ToolError.hpp"
#include "support/TempDir.hpp"

extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace tavorin::tools::kit;
using nlohmann::json;
using tavorin::tests::TempDir;

namespace {

// Averages the absolute difference of red, green and blue over all pixels, leaving alpha out, so 0
// means equal colours and 255 is the most 8-bit channels can give. If red alone differs by 30
// everywhere, the result is 10. The loops follow the size of a, so b must be at least as large,
// and a must not be empty or the division is 0 by 0.
double meanDifference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

struct VideoInfo {
    int width = 0, height = 0;
    double seconds = 0;
    std::string codec;
    bool audio = false;
};

// A file that can't be opened gives a VideoInfo with its defaults, so the caller's checks fail
// with the path instead of the test crashing. The early return needs no close, because
// avformat_open_input() frees the context itself when it fails.
VideoInfo probe(const std::string& path) {
    VideoInfo info;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0) return info;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        // libavformat counts the duration in units of 1 / AV_TIME_BASE seconds. The cast comes
        // before the division to keep the fraction.
        info.seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVCodecParameters* p = format->streams[i]->codecpar;
            if (p->codec_type == AVMEDIA_TYPE_VIDEO) {
                info.width = p->width;
                info.height = p->height;
                info.codec = avcodec_get_name(p->codec_id);
            }
            if (p->codec_type == AVMEDIA_TYPE_AUDIO) info.audio = true;
        }
    }
    avformat_close_input(&format);
    return info;
}

const std::string kBackground = std::string(TAVORIN_SOURCE_DIR) + "/assets-src/videos/homescreen/background.json";

}  // namespace

// The ease belongs to the key being arrived at. At 1.5 the key at 2 eases in and out from 10 to 0,
// and its halfway point is 5; at 2.5 the linear key at 3 is halfway from 0 to 30, which is 15.
// Before the first key and after the last, the nearest key's value holds.
TEST(Keyframes, EasesBetweenKeysAndHoldsOutside) {
    Keyframes track(5);
    EXPECT_EQ(track.at(3), 5) << "no keys: the rest value";
    track.add(1, 10, Keyframes::Ease::Linear);
    track.add(3, 30, Keyframes::Ease::Linear);
    track.add(4, 0, Keyframes::Ease::Step);
    track.add(2, 0, Keyframes::Ease::InOut);  // keys may come in any order
    EXPECT_EQ(track.at(0), 10);
    EXPECT_EQ(track.at(1.5), 5);
    EXPECT_EQ(track.at(2), 0);
    EXPECT_EQ(track.at(2.5), 15);
    EXPECT_EQ(track.at(3.9), 30) << "a step holds until its key";
    EXPECT_EQ(track.at(9), 0);
    Keyframes eased;
    eased.add(0, 0, Keyframes::Ease::Linear);
    eased.add(1, 1, Keyframes::Ease::In);
    // Half the time gives a quarter of the way: 0.5 x 0.5 = 0.25.
    EXPECT_DOUBLE_EQ(eased.at(0.5), 0.25);
    EXPECT_THROW(Keyframes::easeNamed("bouncy", "t"), ToolError);
}

TEST(Keyframes, WobblesVanishAtTheEndsOfTheirWindow) {
    // Swings by 0.5 between the times 2 and 6 in three cycles, each 4/3 long. Outside the window
    // the value is exactly 0, while at its ends a tiny rounding error is allowed.
    const Wobble w{"alpha", 0.5, 2, 6, 3};
    EXPECT_EQ(w.at(1), 0);
    EXPECT_NEAR(w.at(2), 0, 1e-12);
    EXPECT_NEAR(w.at(6), 0, 1e-12);
    EXPECT_NEAR(w.at(2 + 4.0 / 12), 0.5, 1e-9);  // a quarter of the first of three cycles
}

TEST(Storyboard, RendersScreenAndWorldLayersWhereTheyAreKeyed) {
    TempDir dir;
    dir.write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#FF0000"/></svg>)");
    // nlohmann::json reads a braced list as an object when each element is a pair starting with a
    // string, and as an array otherwise. The extra braces around the camera key and the layers
    // therefore make arrays of objects; dropping a pair changes the shape of the board.
    dir.write("board.json", json{{"width", 100}, {"height", 50}, {"fps", 10}, {"seconds", 2}, {"background", "#0000FF"},
                                 {"camera", {{{"t", 0}, {"x", 0}, {"y", 0}, {"zoom", 2}}}},
                                 {"layers", {{{"svg", "dot.svg"}, {"space", "screen"}, {"anchor", {0, 0}},
                                              {"keys", {{{"t", 0}, {"x", 0}, {"y", 0}}, {{"t", 1}, {"x", 90}, {"ease", "linear"}}}}},
                                             {{"svg", "dot.svg"}, {"keys", {{{"t", 0}, {"alpha", 0}}, {{"t", 2}, {"alpha", 1}, {"ease", "step"}}}}}}}}
                                .dump());
    const Storyboard board = Storyboard::load(dir.file("board.json"));
    // 2 seconds at 10 frames a second.
    EXPECT_EQ(board.frames(), 20);
    StoryboardRenderer renderer(board, 200, 100);  // twice the storyboard's own size
    // Each picture is checked before the next one is asked for, so the checks don't depend on an
    // earlier frame's reference staying unchanged.
    const Bitmap& start = renderer.frame(0);
    EXPECT_EQ(start.pixel(5, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(start.pixel(100, 50), (Rgba{0, 0, 255, 255})) << "the world dot is still invisible";
    // At 1 second the screen dot has moved to x = 90. At output scale 2 it covers 180 to 200
    // across and 0 to 20 down, so 195, 5 is inside and its old corner shows the background again.
    const Bitmap& later = renderer.frame(1);
    EXPECT_EQ(later.pixel(5, 5), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(later.pixel(195, 5), (Rgba{255, 0, 0, 255}));
    // At the end the world dot shows, centred on the camera and magnified by its zoom: 10 units
    // x zoom 2 x output scale 2 = 40 px across.
    const Bitmap& end = renderer.frame(2);
    EXPECT_EQ(end.pixel(100, 50), (Rgba{255, 0, 0, 255}));
    // 40 px across means 20 on each side of the centre: 118 is still inside the dot and 122 is
    // outside.
    EXPECT_EQ(end.pixel(100 + 18, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(end.pixel(100 + 22, 50), (Rgba{0, 0, 255, 255}));
}

TEST(Storyboard, BadBoardsAreRefused) {
    // The two kinds of error are kept apart: a missing "layers" entry surfaces as the JSON
    // library's own exception, while an unknown key property or a length of 0 seconds is a
    // ToolError.
    const json noLayers = {{"seconds", 1}};
    const json badProperty = {{"seconds", 1}, {"layers", {{{"svg", "x.svg"}, {"keys", {{{"t", 0}, {"size", 2}}}}}}}};
    const json badLength = {{"seconds", 0}, {"layers", json::array()}};
    EXPECT_THROW(Storyboard::parse(noLayers, ".", "t"), json::exception);
    EXPECT_THROW(Storyboard::parse(badProperty, ".", "t"), ToolError);
    EXPECT_THROW(Storyboard::parse(badLength, ".", "t"), ToolError);
}

// The home screen loops each scene's stretch and jumps between stretches: every loop must end on
// the picture it starts with, and every way into a scene must end on that scene's loop picture.
TEST(Storyboard, HomeScreenFilmJoinsWhereTheMenusJump) {
    const Storyboard board = Storyboard::load(kBackground);
    StoryboardRenderer renderer(board, 214, 120);
    // a is the time at which a scene's loop picture starts, b the time at which a stretch leading
    // to it ends. The title loop, for example, plays from 4.2 to 11.2 and then jumps back to 4.2.
    // Where a way in runs straight on into the loop, both times are the same.
    struct Join { double a, b; const char* what; };
    const Join joins[] = {{4.2, 11.2, "title loop"}, {15, 22.16, "play loop"}, {29.06, 38.6, "stage choice loop"},
                          {4.2, 43.64, "back to the title"}, {15, 42.3, "back to play"}, {15, 15, "into play"},
                          {29.06, 29.06, "into the stage choice"}};
    for (const Join& join : joins) {
        Bitmap first(214, 120);
        // The first picture is copied out, so rendering the second can't change what it is
        // compared with.
        first.copyFrom(renderer.frame(join.a), 0, 0, 214, 120, 0, 0);
        EXPECT_LT(meanDifference(first, renderer.frame(join.b)), 1.5) << join.what;
    }
    // The counterpart to the joins: 8 lies inside the title loop and 34 inside the stage choice
    // loop. If these two looked alike as well, the small differences above would prove nothing.
    Bitmap title(214, 120);
    title.copyFrom(renderer.frame(8), 0, 0, 214, 120, 0, 0);
    EXPECT_GT(meanDifference(title, renderer.frame(34)), 10) << "the scenes look different";
}

TEST(Storyboard, BuiltVideosArePlayableH264) {
    const std::string app = TAVORIN_APP_DIR;
    struct Case { std::string file; int width, height; double seconds; bool audio; };
    // The sound is checked both ways: the home screen films must have no audio stream, and the
    // trailer must have one.
    for (const Case& c : {Case{app + "/assets/homescreen/video.flv", 854, 480, 44, false},
                          Case{app + "/assets/homescreen/video_low.flv", 480, 270, 44, false},
                          Case{app + "/assets/videos/trailer.mp4", 854, 480, 82, true}}) {
        const VideoInfo info = probe(c.file);
        EXPECT_EQ(info.codec, "h264") << c.file;
        EXPECT_EQ(info.width, c.width) << c.file;
        EXPECT_EQ(info.height, c.height) << c.file;
        // Up to 0.2 seconds either way is accepted for the length stated by the container.
        EXPECT_NEAR(info.seconds, c.seconds, 0.2) << c.file;
        EXPECT_EQ(info.audio, c.audio) << c.file;
    }
}
