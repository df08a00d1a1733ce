/*
 * Renders shapes and pictures in software and checks single pixels of the result. The shape tests
 * draw sectors about the centre of a stage and probe them by angle and distance. The others call
 * bitmap functions directly, one averaging a source down to a smaller size and one taking a
 * picture of a display object. Probes sit away from edges, where blended pixels would make the
 * result uncertain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "utils/RenderUtils.hpp"
#include "utils/Utils.hpp"

using namespace tavorin::platform;
using display::Rgba;
using display::support::near;
using tavorin::utils::RenderUtils;
using tavorin::utils::Utils;

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// A 400-unit stage on a 400-pixel canvas: a unit is a pixel. Shapes are drawn white on black
// about the centre.
class ShapeDrawingTest : public ::testing::Test {
protected:
    // Members are built in this order: the stage needs the time source, and the shape is added to
    // the stage.
    display::support::SoftwareCanvas canvas{400, 400};
    core::ManualTimeSource raw;
    display::Stage stage{raw, 400, 400};
    std::shared_ptr<display::Shape> shape = stage.addChild(std::make_shared<display::Shape>());

    // Puts the shape's origin at the middle of the canvas, the same 200 that Filled adds to its
    // offsets.
    void SetUp() override { shape->setPosition(200, 200); }

    // Renders the whole stage before reading, so a picture shows the shape as it is at the call
    // and must be taken again after each change.
    display::Bitmap Draw() {
        canvas.renderer().render(stage);
        return canvas.renderer().readPixels();
    }
    // Whether the point at `distance` from the centre towards `degrees` (clockwise from +x) is filled.
    static bool Filled(const display::Bitmap& pixels, double degrees, double distance) {
        // Screen y grows downwards, so a growing angle turns clockwise: 90 degrees is straight
        // below the centre.
        const double radians = degrees * M_PI / 180;
        const auto x = static_cast<int>(std::lround(200 + distance * std::cos(radians)));
        const auto y = static_cast<int>(std::lround(200 + distance * std::sin(radians)));
        return near(pixels.pixel(x, y), kWhite, 8);
    }
};

}  // namespace

TEST_F(ShapeDrawingTest, APieChartMasksTheSectorFromItsStartClockwiseToItsEnd) {
    struct Case {
        double start, end;
        std::vector<double> filled, empty;  // quadrant middles: 45 lies between +x and +y
    };
    // The last row probes 290 and 330 rather than 315 because its sector ends at 300, inside that
    // quadrant.
    const std::vector<Case> cases = {
        {90, 450, {45, 135, 225, 315}, {}},  // 450 is 90 again: the whole disc
        {90, 360, {135, 225, 315}, {45}},    // three quarters, closed at 360
        {90, 180, {135}, {45, 225, 315}},
        {-90, 0, {315}, {45, 135, 225}},     // -90 stays -90: from the top round to +x
        {0, 300, {45, 135, 225, 290}, {330}},
    };
    for (const Case& c : cases) {
        // The shape is shared by all the cases. Without clearing, an earlier sector would still
        // fill places that must be empty.
        shape->graphics().clear();
        Utils::DrawPieChart(*shape, 60, c.start, c.end, 0xFFFFFF);
        const auto pixels = Draw();
        for (double degrees : c.filled)
            EXPECT_TRUE(Filled(pixels, degrees, 40)) << c.start << " to " << c.end << ": " << degrees << " filled";
        for (double degrees : c.empty)
            EXPECT_FALSE(Filled(pixels, degrees, 40)) << c.start << " to " << c.end << ": " << degrees << " empty";
    }
    // The polygon reaches past the disc, for use as a mask: 45 degrees at 1.5 radii is inside it.
    shape->graphics().clear();
    Utils::DrawPieChart(*shape, 60, 90, 450, 0xFFFFFF);
    // The probe at 90 is beyond the radius of 60, at pixel (264, 264), so a true disc would leave
    // it black.
    EXPECT_TRUE(Filled(Draw(), 45, 90));
}

TEST_F(ShapeDrawingTest, AWedgeIsFilledFromTheCentreToItsArcInItsColourAndAlpha) {
    Utils::DrawWedge(*shape, 60, 0, 90, 0xFFFFFF);
    auto pixels = Draw();
    EXPECT_TRUE(Filled(pixels, 45, 30));
    // Close to both the straight edge and the arc, so a wedge drawn as a plain triangle would miss
    // it: at 5 degrees its chord lies about 55 from the centre.
    EXPECT_TRUE(Filled(pixels, 5, 55));
    EXPECT_FALSE(Filled(pixels, 45, 66)) << "the arc is at the radius";
    EXPECT_FALSE(Filled(pixels, 135, 30));
    EXPECT_FALSE(Filled(pixels, -20, 30));

    shape->graphics().clear();
    Utils::DrawWedge(*shape, 60, 180, 270, 0xFF0000, 0.5);
    pixels = Draw();
    // The pixel lies 20 left and 20 up from the centre, in the middle of the 180 to 270 wedge.
    // Half of 255 over black is 127.5, which shows as 128.
    EXPECT_TRUE(near(pixels.pixel(180, 180), {128, 0, 0, 255}, 3)) << display::support::describe(pixels.pixel(180, 180));
    EXPECT_TRUE(near(pixels.pixel(220, 220), kBlack));
}

TEST(DrawScaleBitmapTest, EachPixelIsTheMeanOfItsPartOfTheSource) {
    display::Bitmap halves(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) halves.setPixel(x, y, x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
    // Each pixel of the result covers a 2 x 2 block of the source, and the blocks meet exactly at
    // the change of colour, so nothing mixes.
    auto thumb = Utils::DrawScaleBitmap(halves, 2, 1);
    ASSERT_EQ(thumb.width(), 2);
    ASSERT_EQ(thumb.height(), 1);
    EXPECT_EQ(thumb.pixel(0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(thumb.pixel(1, 0), (Rgba{0, 0, 255, 255}));

    display::Bitmap checker(2, 2);
    // White lands on (0, 0) and (1, 1). Two whites and two blacks average to 127.5, rounded up to
    // 128.
    for (int i = 0; i < 4; ++i) checker.setPixel(i % 2, i / 2, (i % 2) == (i / 2) ? kWhite : kBlack);
    EXPECT_EQ(Utils::DrawScaleBitmap(checker, 1, 1).pixel(0, 0), (Rgba{128, 128, 128, 255}));

    // A transparent neighbour thins the alpha and lends no colour.
    display::Bitmap edge(2, 1);
    edge.setPixel(0, 0, {255, 0, 0, 255});
    // Colour is weighted by alpha: the red stays 255 and only the alpha halves to 128. A plain
    // mean would darken the red as well.
    EXPECT_EQ(Utils::DrawScaleBitmap(edge, 1, 1).pixel(0, 0), (Rgba{255, 0, 0, 128}));

    display::Bitmap dot(1, 1);
    dot.setPixel(0, 0, {10, 20, 30, 255});
    // Growing works too: each target pixel covers only a part of the one source pixel and takes
    // its colour.
    const auto big = Utils::DrawScaleBitmap(dot, 3, 2);
    EXPECT_EQ(big.pixel(2, 1), (Rgba{10, 20, 30, 255}));
}

TEST(DrawScaleBitmapTest, NothingToScaleGivesAnEmptyPictureAndALogLine) {
    display::support::LogCapture log;
    // Either side can be empty, the source or the target size. Both give an empty bitmap and one
    // log line each.
    EXPECT_TRUE(Utils::DrawScaleBitmap(display::Bitmap(), 10, 10).empty());
    EXPECT_TRUE(Utils::DrawScaleBitmap(display::Bitmap(4, 4), 0, 10).empty());
    EXPECT_EQ(log.count("nothing to scale"), 2);
}

TEST(RenderUtilsTest, APictureOfAnObjectHasItsBoundsAtTheScreensScale) {
    display::support::SoftwareCanvas canvas(800, 800);
    core::ManualTimeSource raw;
    display::Stage stage(raw, 800, 800);  // two pixels a unit
    auto panel = stage.addChild(std::make_shared<display::Sprite>());
    panel->setPosition(100, 100);  // where it stands does not move its picture
    // The quads span x from 10 to 60 and y from 10 to 30 in the panel. The bounds start at the
    // first quad, not at the panel's origin, so red fills picture columns 0 to 39, the gap 40 to
    // 59 and blue 60 to 99.
    panel->addChild(std::make_shared<display::Quad>(20, 20, 0xFF0000))->setPosition(10, 10);
    panel->addChild(std::make_shared<display::Quad>(20, 20, 0x0000FF))->setPosition(40, 10);

    auto picture = RenderUtils::copyAsBitmapData(canvas.renderer(), *panel);
    ASSERT_EQ(picture.width(), 100);  // bounds 50 x 20 units
    ASSERT_EQ(picture.height(), 40);
    EXPECT_TRUE(near(picture.pixel(10, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(near(picture.pixel(90, 20), {0, 0, 255, 255}));
    EXPECT_TRUE(near(picture.pixel(50, 20), {0xCC, 0xCC, 0xCC, 255})) << "the opaque background";

    // The same gap pixel as above, now with the transparent flag set: its alpha must be 0 instead
    // of a filled background.
    picture = RenderUtils::copyAsBitmapData(canvas.renderer(), *panel, true);
    EXPECT_EQ(picture.pixel(50, 20).a, 0) << "a transparent background";

    // The stage itself over its own rectangle, as the share picture is taken.
    stage.setBackgroundColor(0x00FF00);
    // The rectangle is in stage units, so 400 gives 800 pixels. The red quad starts at 100 + 10 =
    // 110 on the stage, which puts unit 115 inside it at pixel 230. The far corner is black, the
    // colour passed in, although the stage's own background is green.
    picture = RenderUtils::copyAsBitmapData(canvas.renderer(), stage, false, 0x000000, display::Rectangle{0, 0, 400, 400});
    ASSERT_EQ(picture.width(), 800);
    EXPECT_TRUE(near(picture.pixel(2 * 115, 2 * 115), {255, 0, 0, 255}));
    EXPECT_TRUE(near(picture.pixel(700, 700), {0, 0, 0, 255}));
}
