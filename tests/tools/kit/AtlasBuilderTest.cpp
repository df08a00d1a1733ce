/*
 * Tests the path from single pictures to a texture atlas: packing rectangles on a page, drawing
 * pictures with padding and repeated edges, trimming clear borders, and writing and reading the
 * XML description. Small pictures in plain colours are made with Cairo, so that expected pixels
 * and sizes can be worked out by hand. The last test reads the theme atlases from the app folder
 * instead and needs them to be built.
 */
#include "kit/AtlasBuilder.hpp"
#include "kit/RectPacker.hpp"
#include "kit/ToolError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <random>

using namespace tavorin::tools::kit;
using tavorin::tests::TempDir;

namespace {

// Leaves a clear border of inset pixels around the colour. A 40 by 30 picture with inset 10 has a
// filled area of 20 by 10 that starts at (10, 10).
Bitmap filled(int w, int h, double r, double g, double b, int inset = 0) {
    Bitmap image(w, h);
    cairo_t* cr = cairo_create(image.surface());
    cairo_set_source_rgb(cr, r, g, b);
    cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    cairo_fill(cr);
    cairo_destroy(cr);
    return image;
}

// Regions that merely touch do not overlap: with a at x 0, width 10, and b at x 10, the test 10 <
// 10 is false.
bool overlap(const AtlasRegion& a, const AtlasRegion& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Expects a region to keep the padding from the page's four sides and to share no pixel with
// another. Starting j at i + 1 compares a pair once. The image must be loaded, since its size
// gives the right and bottom limits.
void expectSoundLayout(const TextureAtlas& atlas, int padding) {
    for (std::size_t i = 0; i < atlas.regions.size(); ++i) {
        const AtlasRegion& r = atlas.regions[i];
        EXPECT_GE(r.x, padding) << r.name;
        EXPECT_GE(r.y, padding) << r.name;
        EXPECT_LE(r.x + r.width + padding, atlas.image.width()) << r.name;
        EXPECT_LE(r.y + r.height + padding, atlas.image.height()) << r.name;
        for (std::size_t j = i + 1; j < atlas.regions.size(); ++j) {
            EXPECT_FALSE(overlap(r, atlas.regions[j])) << r.name << " overlaps " << atlas.regions[j].name;
        }
    }
}

}  // namespace

TEST(RectPacker, ManyRandomRectanglesFitWithoutOverlap) {
    // The fixed seed repeats the same rectangles from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 120);
    std::vector<RectPacker::Rect> rects(300);
    for (auto& r : rects) r = {side(random), side(random)};
    // pack writes the positions into rects, which is why the loops below read x and y from there.
    // Its result is just the page size, or empty when the rectangles do not fit.
    const auto page = RectPacker::pack(rects, 4096);
    ASSERT_TRUE(page);
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, but 1000 & 999 is
    // 992.
    EXPECT_EQ(page->width & (page->width - 1), 0) << "page sides are powers of two";
    EXPECT_EQ(page->height & (page->height - 1), 0);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_LE(rects[i].x + rects[i].width, page->width);
        EXPECT_LE(rects[i].y + rects[i].height, page->height);
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const auto &a = rects[i], &b = rects[j];
            EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height);
        }
    }
}

// A width of 300 exceeds the limit of 256. The packer reports this with an empty result, whereas
// AtlasBuilder::build throws a ToolError.
TEST(RectPacker, TooLargeForThePageIsRefused) {
    std::vector<RectPacker::Rect> rects{{300, 10}};
    EXPECT_FALSE(RectPacker::pack(rects, 256));
}

// Three different colours and shapes make a pixel taken from the wrong region show up at once.
TEST(AtlasBuilder, RegionsHoldTheirOwnPixelsAndEdgesAreExtruded) {
    AtlasBuilder builder(2);
    builder.add("red", filled(30, 20, 1, 0, 0));
    builder.add("green", filled(10, 40, 0, 1, 0));
    builder.add("blue", filled(64, 8, 0, 0, 1));
    TextureAtlas atlas = builder.build();
    ASSERT_EQ(atlas.regions.size(), 3u);
    expectSoundLayout(atlas, 2);
    const AtlasRegion* red = atlas.find("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->width, 30);
    EXPECT_EQ(atlas.image.pixel(red->x, red->y), (Rgba{255, 0, 0, 255}));
    // The last pixel of the 30 by 20 picture; together with the one above it checks two opposite
    // corners.
    EXPECT_EQ(atlas.image.pixel(red->x + 29, red->y + 19), (Rgba{255, 0, 0, 255}));
    // One pixel of the edge repeated outwards, then clear space before any neighbour.
    EXPECT_EQ(atlas.image.pixel(red->x - 1, red->y - 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(atlas.image.pixel(red->x + 30, red->y + 5), (Rgba{255, 0, 0, 255}));
    // Padding is 2 here: x - 1 holds the repeated edge and x - 2 must be fully transparent.
    EXPECT_EQ(atlas.image.pixel(red->x - 2, red->y + 5).a, 0);
}

TEST(AtlasBuilder, TrimmingKeepsTheFrame) {
    AtlasBuilder builder;
    builder.add("dot", filled(40, 30, 1, 1, 1, 10), true);
    builder.add("clear", Bitmap(8, 8), true);
    TextureAtlas atlas = builder.build();
    const AtlasRegion* dot = atlas.find("dot");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->trimmed);
    // Trimming 10 pixels from each side of 40 by 30 leaves 20 by 10.
    EXPECT_EQ(dot->width, 20);
    EXPECT_EQ(dot->height, 10);
    // The frame offset is negative because it leads from the trimmed picture back to the corner of
    // the original. The frame size stays at the untrimmed 40 by 30, so the picture can be placed
    // as if it had not been cut.
    EXPECT_EQ(dot->frameX, -10);
    EXPECT_EQ(dot->frameY, -10);
    EXPECT_EQ(dot->frameWidth, 40);
    EXPECT_EQ(dot->frameHeight, 30);
    // A fully clear picture has nothing to keep, yet its region is still 1 wide and not empty.
    EXPECT_EQ(atlas.find("clear")->width, 1);
}

// The two errors come at different moments: a repeated name fails in add, while a picture 100 wide
// against a page limit of 64 is accepted there and fails in build.
TEST(AtlasBuilder, DuplicateNamesAndOversizedPicturesFail) {
    AtlasBuilder builder(2, 64);
    builder.add("a", filled(4, 4, 1, 1, 1));
    EXPECT_THROW(builder.add("a", filled(4, 4, 1, 1, 1)), ToolError);
    builder.add("huge", filled(100, 4, 1, 1, 1));
    EXPECT_THROW(builder.build(), ToolError);
}

TEST(TextureAtlas, XmlRoundTripsEveryAttribute) {
    TempDir dir;
    AtlasBuilder builder;
    builder.add("Callout/ArrowTop", filled(12, 6, 1, 1, 1));
    // The clear border and trimming give this region a frame, so those attributes are tested with
    // values other than zero.
    builder.add("icon", filled(20, 20, 1, 1, 1, 4), true);
    TextureAtlas atlas = builder.build();
    // The picture's name is just stored in the XML. No t.png is written, so readXml must work
    // without the picture.
    atlas.writeXml(dir.file("t.xml"), "t.png");
    std::string imagePath;
    TextureAtlas read = TextureAtlas::readXml(dir.file("t.xml"), &imagePath);
    EXPECT_EQ(imagePath, "t.png");
    ASSERT_EQ(read.regions.size(), 2u);
    for (const AtlasRegion& r : atlas.regions) {
        // Looked up by name, so the order of regions in the file does not matter.
        const AtlasRegion* back = read.find(r.name);
        ASSERT_TRUE(back) << r.name;
        // Compares nine fields at once as tuples.
        EXPECT_EQ(std::tie(back->x, back->y, back->width, back->height, back->trimmed, back->frameX, back->frameY,
                           back->frameWidth, back->frameHeight),
                  std::tie(r.x, r.y, r.width, r.height, r.trimmed, r.frameX, r.frameY, r.frameWidth, r.frameHeight));
    }
}

TEST(TextureAtlas, BuiltThemeAtlasesHoldEverySkinTheThemeNames) {
    const char* names[] = {"Background", "ButtonUp", "OrangeButtonUp", "OrangeButtonDown", "OrangeButtonDisable",
                           "GlossyButton", "GlossyButtonDisabled", "ScrollThumb", "PanelGreen", "GlossyPanel",
                           "MessagePanel", "QuorMapBackground", "Callout/CalloutBack", "Callout/ArrowTop",
                           "Callout/ArrowRight", "Callout/ArrowBottom", "Callout/ArrowLeft", "GooglePlayGamesIcon",
                           "StageIcon/Stage1", "StageIcon/Stage12", "StageIcon/StageFail", "GameEventsIcon/GoToDoctor",
                           "GameEventsIcon/FluEpidemic", "GameEventsIcon/Event.Drugs.Calcium", "Icons/OptionsIcon"};
    // Nine-slice grids are given in reference pixels; the skin must be larger than grid x + width.
    struct Grid { const char* name; int right, bottom; };
    // right and bottom are the grid's far edges. ButtonUp at scale 0.8 gives 131 * 0.8 = 104.8 and
    // 58 * 0.8 = 46.4, so its skin must be at least 105 by 47 pixels.
    const Grid grids[] = {{"ButtonUp", 131, 58}, {"OrangeButtonUp", 274, 90}, {"ScrollThumb", 22, 31},
                          {"PanelGreen", 375, 215}, {"GlossyPanel", 253, 253}, {"MessagePanel", 219, 90},
                          {"Callout/CalloutBack", 37, 37}, {"GlossyButton", 191, 67}};
    // The same names and grids are checked for both sizes of the theme; only the scale differs.
    for (const auto& [folder, scale] : {std::pair{"assets/ui/theme", 0.8}, std::pair{"assets/ui/theme/low", 0.65}}) {
        const std::string base = std::string(TAVORIN_APP_DIR) + "/" + folder + "/texture";
        std::string imagePath;
        TextureAtlas atlas = TextureAtlas::readXml(base + ".xml", &imagePath);
        EXPECT_EQ(imagePath, "texture.png");
        // The picture is loaded separately from the XML, and expectSoundLayout needs its width and
        // height.
        atlas.image = Bitmap::loadPng(base + ".png");
        expectSoundLayout(atlas, 2);
        for (const char* name : names) EXPECT_TRUE(atlas.find(name)) << folder << " lacks " << name;
        for (const Grid& g : grids) {
            const AtlasRegion* r = atlas.find(g.name);
            // ASSERT and not EXPECT, because the next lines dereference r.
            ASSERT_TRUE(r);
            // Strictly greater, so that something is left for the slices beyond the grid's right
            // and bottom edges.
            EXPECT_GT(r->width, g.right * scale) << folder << " " << g.name;
            EXPECT_GT(r->height, g.bottom * scale) << folder << " " << g.name;
        }
    }
}
