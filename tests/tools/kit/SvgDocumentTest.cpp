/*
 * Renders small SVG drawings through SvgDocument and reads single pixels of the resulting Bitmap
 * to prove scaling, cropping, turning and references between files. Each of these tests writes its
 * drawings into its own TempDir, whose write() gives back the path that SvgDocument then opens.
 * Expected pixels lie well inside the coloured areas, away from blended edges. The last test
 * instead loads built splash pictures from TAVORIN_APP_DIR, so those must exist before it runs.
 */
#include "kit/SvgDocument.hpp"
#include "kit/ToolError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

using namespace tavorin::tools::kit;
using tavorin::tests::TempDir;

namespace {

// Left half red, right half blue, a green square in the top-left corner.
const char* kQuadrants = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect width="100" height="100" fill="#FF0000"/>
  <rect x="100" width="100" height="100" fill="#0000FF"/>
  <rect width="20" height="20" fill="#00FF00"/>
</svg>)svg";

}  // namespace

TEST(SvgDocument, RendersColoursAtTheirPlacesWhenScaled) {
    TempDir dir;
    SvgDocument drawing(dir.write("q.svg", kQuadrants));
    EXPECT_DOUBLE_EQ(drawing.width(), 200);
    // At half size each output pixel stands for two drawing units: 25, 25 comes from about 50, 50
    // in the red half, 75, 25 from 150, 50 in the blue half, and 3, 3 from 6, 6 in the green
    // square.
    Bitmap image = drawing.renderScaled(0.5);
    // The size is asserted, not just expected, because the pixel reads below rely on it.
    ASSERT_EQ(image.width(), 100);
    ASSERT_EQ(image.height(), 50);
    EXPECT_EQ(image.pixel(25, 25), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image.pixel(75, 25), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(image.pixel(3, 3), (Rgba{0, 255, 0, 255}));
}

TEST(SvgDocument, CoveringCropsTheLongerSidesEqually) {
    TempDir dir;
    SvgDocument drawing(dir.write("q.svg", kQuadrants));
    // A square target keeps the middle 100 x 100: half red, half blue, no green corner.
    Bitmap image = drawing.renderCovering(100, 100);
    // Covering takes the larger of 100 / 200 and 100 / 100, so the scale is 1 and 50 units are cut
    // from the left and right. Column 2 shows drawing column 52, past the green square that ends
    // at 20, and column 97 shows 147 in the blue half.
    EXPECT_EQ(image.pixel(2, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image.pixel(97, 97), (Rgba{0, 0, 255, 255}));
}

TEST(SvgDocument, TurningPutsTheTopEdgeOnTheRight) {
    TempDir dir;
    // A clockwise turn swaps width and height and moves a pixel at x, y to 99 - y, x here. The
    // green pixel at 3, 3 therefore lands on 96, 3.
    Bitmap turned = SvgDocument(dir.write("q.svg", kQuadrants)).renderScaled(1).rotatedClockwise();
    ASSERT_EQ(turned.width(), 100);
    ASSERT_EQ(turned.height(), 200);
    // The green top-left corner is now the top-right corner; red on top, blue below.
    EXPECT_EQ(turned.pixel(96, 3), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(turned.pixel(50, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(turned.pixel(50, 150), (Rgba{0, 0, 255, 255}));
}

TEST(SvgDocument, SharedPartsInAnotherFolderAreDrawn) {
    TempDir dir;
    dir.write("common/mark.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
      <g id="mark"><rect width="10" height="10" fill="#FFFF00"/></g></svg>)svg");
    // The reference is relative to the folder of the file that contains it, so from art/ it climbs
    // one level to reach common/.
    const std::string path = dir.write("art/uses.svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="40">
      <use xlink:href="../common/mark.svg#mark" transform="translate(20 20)"/></svg>)svg");
    Bitmap image = SvgDocument(path).renderScaled(1);
    // The translation moves the 10 x 10 mark to 20 to 30 in both directions. Pixel 5, 5 stays
    // transparent, which shows that the mark isn't also drawn at its original place.
    EXPECT_EQ(image.pixel(25, 25), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(image.pixel(5, 5).a, 0);
}

TEST(SvgDocument, SharedPartsMayUseSharedPartsOfTheirOwn) {
    TempDir dir;
    dir.write("common/dot.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <g id="dot"><rect width="4" height="4" fill="#00FFFF"/></g></svg>)svg");
    // The inner references must be resolved from marks/, where this file lies. Resolved from
    // deep/art/, where the drawing that uses it lies, they would lead to deep/common/, which is
    // never written.
    dir.write("marks/pair.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="20" height="4">
      <g id="pair"><use xlink:href="../common/dot.svg#dot"/><use xlink:href="../common/dot.svg#dot" x="16"/></g></svg>)svg");
    const std::string path = dir.write("deep/art/uses.svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="20" height="4">
      <use xlink:href="../../marks/pair.svg#pair"/></svg>)svg");
    Bitmap image = SvgDocument(path).renderScaled(1);
    // The dots cover columns 0 to 4 and 16 to 20, with a transparent gap between them.
    EXPECT_EQ(image.pixel(1, 1), (Rgba{0, 255, 255, 255}));
    EXPECT_EQ(image.pixel(18, 1), (Rgba{0, 255, 255, 255}));
    EXPECT_EQ(image.pixel(10, 1).a, 0);
}

TEST(SvgDocument, BadFilesAreReportedWithTheirPath) {
    TempDir dir;
    const std::string broken = dir.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    // A try block is used in place of EXPECT_THROW because the message is examined too: it must
    // name the broken file. FAIL() leaves the test without throwing, so the handler below can't
    // swallow it.
    try {
        // The braces matter: with round brackets this line would declare a new variable called
        // broken instead of opening the file.
        SvgDocument{broken};
        FAIL() << "a malformed drawing was accepted";
    } catch (const ToolError& error) {
        EXPECT_NE(std::string(error.what()).find(broken), std::string::npos);
    }
    EXPECT_THROW(SvgDocument{dir.file("missing.svg")}, ToolError);
    // This drawing is well formed; what it refers to is missing. That must be an error, not a
    // silently empty picture.
    const std::string linkless = dir.write("link.svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="4" height="4">
      <use xlink:href="nowhere.svg#x"/></svg>)svg");
    EXPECT_THROW(SvgDocument{linkless}, ToolError);
}

TEST(SvgDocument, BuiltSplashPicturesHaveTheirShapes) {
    struct Case { const char* file; int width, height; };
    for (const Case& c : {Case{"Default-Landscape@2x.png", 2048, 1536}, Case{"Default-Landscape.png", 1024, 768},
                          Case{"Default@2x.png", 640, 960}, Case{"Default-568h@2x.png", 640, 1136}}) {
        Bitmap image = Bitmap::loadPng(std::string(TAVORIN_APP_DIR) + "/" + c.file);
        EXPECT_EQ(image.width(), c.width) << c.file;
        EXPECT_EQ(image.height(), c.height) << c.file;
        // The corner pixel stands for the whole picture here.
        EXPECT_EQ(image.pixel(0, 0).a, 255) << c.file << " must be opaque";
    }
    // The emblem sits in the middle of the landscape picture: its orange body, not the dark room.
    Bitmap landscape = Bitmap::loadPng(std::string(TAVORIN_APP_DIR) + "/Default-Landscape.png");
    // Drawn at 568, 470 of 1136 x 640; covering 1024 x 768 scales by 1.2 and cuts 170 px on the left.
    const Rgba centre = landscape.pixel(497, 549);
    // Much red with little blue is enough to recognise orange, and bounds instead of exact values
    // leave room for changes of shade.
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.b, 80);
}
