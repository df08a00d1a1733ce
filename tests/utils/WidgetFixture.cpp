/*
 * Builds the armatures that widget tests run against, without any art files. A JSON skeleton and
 * an atlas painted in memory go into the factory under the keys "skeleton" and "texture"; the
 * factory then builds the "Screen" armature from them, and its display goes on the stage. The
 * skeleton's images and the atlas regions are tied together by name alone. SetUp and TearDown wrap
 * those of the base fixture, which supplies the stage and the renderer.
 */
#include "WidgetFixture.hpp"

#include "platform/animation/SkeletonParser.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/XmlFile.hpp"

namespace tavorin::utils::support {

namespace {

// Displays of type "image" name a region in kRegions, and those of type "armature" name another
// entry of this list, so a renamed region or armature must be changed in both places. "Box" serves
// both as the "Text" of "Orange" and as the "Title" of "Screen"; the bone's scale gives it its
// size, for Title 10 x 25 = 250 by 4 x 10 = 40 units.
constexpr const char* kSkeleton = R"({
  "version": 1, "name": "widgets", "frameRate": 24,
  "armatures": [
    { "name": "Holder", "bones": [] },
    { "name": "Orange",
      "bones": [ { "name": "Pressed" }, { "name": "Normal" }, { "name": "Text", "x": 4, "y": 2, "scaleX": 3, "scaleY": 2 } ],
      "slots": [
        { "name": "Pressed", "bone": "Pressed", "displays": [ { "type": "image", "name": "Pressed", "pivotX": 0, "pivotY": 0 } ] },
        { "name": "Normal", "bone": "Normal", "displays": [ { "type": "image", "name": "Normal", "pivotX": 0, "pivotY": 0 } ] },
        { "name": "Text", "bone": "Text", "displays": [ { "type": "image", "name": "Box", "pivotX": 0, "pivotY": 0 } ] } ] },
    { "name": "Round",
      "bones": [ { "name": "IconBack" }, { "name": "IconBackActivated" }, { "name": "Icon" } ],
      "slots": [
        { "name": "IconBack", "bone": "IconBack", "displays": [ { "type": "image", "name": "Back", "pivotX": 0, "pivotY": 0 } ] },
        { "name": "IconBackActivated", "bone": "IconBackActivated",
          "displays": [ { "type": "image", "name": "Lit", "pivotX": 0, "pivotY": 0 } ] },
        { "name": "Icon", "bone": "Icon", "displays": [ { "type": "armature", "name": "Holder" } ] } ] },
    { "name": "TwoState",
      "bones": [ { "name": "Activated" }, { "name": "Deactivated" } ],
      "slots": [
        { "name": "Activated", "bone": "Activated", "displays": [ { "type": "image", "name": "On", "pivotX": 0, "pivotY": 0 } ] },
        { "name": "Deactivated", "bone": "Deactivated", "displays": [ { "type": "image", "name": "Off", "pivotX": 0, "pivotY": 0 } ] } ] },
    { "name": "Screen",
      "bones": [
        { "name": "Ok", "x": 60, "y": 100, "scaleX": 0.7, "scaleY": 0.7 },
        { "name": "Options", "x": 10, "y": 10, "scaleX": 2, "scaleY": 2 },
        { "name": "OptionsIcon", "x": 200, "y": 10 },
        { "name": "Difficulty", "x": 300, "y": 50 },
        { "name": "Title", "x": 20, "y": 200, "scaleX": 25, "scaleY": 10 } ],
      "slots": [
        { "name": "Ok", "bone": "Ok", "displays": [ { "type": "armature", "name": "Orange" } ] },
        { "name": "Options", "bone": "Options", "displays": [ { "type": "armature", "name": "Round" } ] },
        { "name": "OptionsIcon", "bone": "OptionsIcon", "displays": [ { "type": "image", "name": "Gear", "pivotX": 0, "pivotY": 0 } ] },
        { "name": "Difficulty", "bone": "Difficulty", "displays": [ { "type": "armature", "name": "TwoState" } ] },
        { "name": "Title", "bone": "Title", "displays": [ { "type": "image", "name": "Box", "pivotX": 0, "pivotY": 0 } ] } ] }
  ]
})";

// One single-colour rectangle of the atlas page. It has no y because the regions all start at the
// top row.
struct Region {
    const char* name;
    int x, w, h;
    platform::display::Rgba color;
};
// The regions lie side by side and must not overlap, or a later one would paint over an earlier
// one. "Box" has alpha 0: it takes up space but shows nothing. The others differ in colour, so a
// test can tell from a pixel which image is showing.
constexpr Region kRegions[] = {
    {"Pressed", 0, 40, 12, {200, 60, 0, 255}}, {"Normal", 40, 40, 12, {250, 120, 20, 255}},
    {"Box", 80, 10, 4, {0, 0, 0, 0}},          {"Back", 90, 20, 20, {60, 60, 60, 255}},
    {"Lit", 110, 20, 20, {250, 220, 0, 255}},  {"Gear", 130, 8, 4, {255, 255, 255, 255}},
    {"On", 140, 10, 10, {0, 255, 0, 255}},     {"Off", 150, 10, 10, {255, 0, 0, 255}},
};

// Paints the page and writes its XML description from the same table, so the two can't disagree
// about a region's place or size.
std::shared_ptr<platform::display::TextureAtlas> Atlas(SDL_Renderer* sdl) {
    // Must hold the whole table: "Off" ends at x 150 + 10 = 160, and the tallest regions are 20
    // high.
    platform::display::Bitmap pixels(160, 20);
    std::string xml = R"(<TextureAtlas imagePath="widgets.png">)";
    for (const Region& r : kRegions) {
        for (int y = 0; y < r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) pixels.setPixel(x, y, r.color);
        xml += "<SubTexture name=\"" + std::string(r.name) + "\" x=\"" + std::to_string(r.x) + "\" y=\"0\" width=\"" +
               std::to_string(r.w) + "\" height=\"" + std::to_string(r.h) + "\"/>";
    }
    xml += "</TextureAtlas>";
    return std::make_shared<platform::display::TextureAtlas>(platform::display::Texture::fromBitmap(sdl, pixels),
                                                             *platform::display::XmlFile::parse(xml, "widgets.xml"));
}

}  // namespace

// The base goes first, since the lines below use its renderer and stage.
void WidgetTest::SetUp() {
    UiTest::SetUp();
    factory.addSkeletonData(platform::animation::SkeletonParser::parse(kSkeleton, "widgets.json"), "skeleton");
    factory.addTextureAtlas(Atlas(renderer().sdl()), "texture");
    // The last two arguments must be the keys under which the data was added above.
    screen = factory.buildArmature("Screen", "skeleton", "texture");
    // A failed ASSERT leaves SetUp at once, so the null armature isn't dereferenced on the next
    // line.
    ASSERT_NE(screen, nullptr);
    stage->addChild(screen->display());
}

// Takes things down in the reverse order of SetUp: the armature, then the factory that built it
// and was given the atlas, and last the base fixture, whose renderer made the atlas texture.
void WidgetTest::TearDown() {
    screen.reset();
    factory.Dispose();
    UiTest::TearDown();
}

}  // namespace tavorin::utils::support
