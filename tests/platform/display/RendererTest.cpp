/*
 * Draws small scenes through a software renderer and checks two kinds of result: the colour of
 * chosen pixels and the number of draw calls. A test fills the stage, renders it, then reads the
 * frame or the counter; the counter covers just the latest render, so it is read before the next
 * one. Sample points keep a few pixels away from edges, so that rounding there does not decide the
 * outcome. The last test does without the fixture and creates its SDL window and renderer by hand.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "DisplayTestSupport.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/XmlFile.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;
using support::describe;
using support::near;

// 400 x 400 pixels: one stage unit is one pixel.
class RendererTest : public ::testing::Test {
protected:
    core::ManualTimeSource clock;
    support::SoftwareCanvas canvas{400, 400};
    // Declared last and so destroyed first: images on the stage let go of their textures while the
    // canvas still exists.
    Stage stage{clock, 400, 400};

    Bitmap draw() {
        canvas.renderer().render(stage);
        return canvas.renderer().readPixels();
    }
    std::shared_ptr<TextureAtlas> atlas() {
        // Left half red, right half blue: two regions of one texture.
        Bitmap pixels(16, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) pixels.setPixel(x, y, x < 8 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255});
        // The regions match the halves painted above, x 0 to 8 and 8 to 16, so going from red to
        // blue changes the texture coordinates but not the texture.
        const auto xml = XmlFile::parse(
            R"(<TextureAtlas imagePath="a.png"><SubTexture name="red" x="0" y="0" width="8" height="8"/>)"
            R"(<SubTexture name="blue" x="8" y="0" width="8" height="8"/></TextureAtlas>)",
            "a.xml");
        return std::make_shared<TextureAtlas>(Texture::fromBitmap(canvas.sdl(), pixels), *xml);
    }
};

TEST_F(RendererTest, ImagesOfOneAtlasGoOutInOneDrawCallAndChangesSplitTheBatch) {
    const auto regions = atlas();
    for (int i = 0; i < 50; ++i) {
        auto image = stage.addChild(std::make_shared<Image>(regions->getTexture(i % 2 ? "red" : "blue")));
        // Position, rotation and alpha differ from image to image and must not break the batch.
        // Alpha runs from 0.5 to 0.99.
        image->setPosition(static_cast<float>(i * 7 % 390), static_cast<float>(i * 13 % 390));
        image->setRotation(0.1f * static_cast<float>(i));
        image->setAlpha(0.5f + 0.01f * static_cast<float>(i));
    }
    draw();
    EXPECT_EQ(canvas.renderer().drawCalls(), 1);

    // Neighbours with the same blend mode form one run, so the frame splits into children 0 to 9,
    // 10 and 11, and 12 to 49.
    stage.getChildAt(10)->setBlendMode(BlendMode::Add);
    stage.getChildAt(11)->setBlendMode(BlendMode::Add);
    draw();
    EXPECT_EQ(canvas.renderer().drawCalls(), 3);  // before, the two added ones, after

    stage.removeChildren();
    const Texture red = canvas.solid(4, 4, {255, 0, 0, 255}), blue = canvas.solid(4, 4, {0, 0, 255, 255});
    // All six lie on top of each other at the origin, so their order has to be kept and they can't
    // be regrouped by texture.
    for (int i = 0; i < 6; ++i) stage.addChild(std::make_shared<Image>(i % 2 ? red : blue));
    draw();
    EXPECT_EQ(canvas.renderer().drawCalls(), 6);  // alternating textures

    stage.removeChildren();
    for (int i = 0; i < 4; ++i) stage.addChild(std::make_shared<Quad>(5, 5, 0x00FF00));
    stage.addChild(std::make_shared<Image>(red));
    draw();
    EXPECT_EQ(canvas.renderer().drawCalls(), 2);  // flat quads batch together, the image apart
}

TEST_F(RendererTest, ColoursAfterAlphaTintAndBlendModesAtNamedPoints) {
    stage.setBackgroundColor(0x000000);
    auto half = stage.addChild(std::make_shared<Quad>(50, 50, 0xFF0000));
    half->setAlpha(0.5f);

    auto faded = stage.addChild(std::make_shared<Sprite>());
    faded->setAlpha(0.5f);
    faded->setPosition(100, 0);
    faded->addChild(std::make_shared<Quad>(50, 50, 0xFFFFFF))->setAlpha(0.5f);  // 0.25 in all

    auto tinted = stage.addChild(std::make_shared<Image>(canvas.solid(8, 8, {255, 255, 255, 255})));
    tinted->setPosition(200, 0);
    tinted->setWidth(50);
    tinted->setHeight(50);
    tinted->setColor(0xFF8000);

    auto tintedGroup = stage.addChild(std::make_shared<Sprite>());
    tintedGroup->setColor(0x00FF00);  // a container's tint reaches its children
    tintedGroup->setPosition(300, 0);
    // Tints multiply per channel: 0x00FFFF under 0x00FF00 leaves 0x00FF00, because blue is
    // multiplied by zero.
    tintedGroup->addChild(std::make_shared<Quad>(50, 50, 0x00FFFF));

    stage.addChild(std::make_shared<Quad>(50, 50, 0xFF0000))->setY(100);
    auto added = stage.addChild(std::make_shared<Quad>(50, 50, 0x00FF00));
    added->setY(100);
    added->setBlendMode(BlendMode::Add);

    stage.addChild(std::make_shared<Quad>(50, 50, 0xFFFF00))->setPosition(100, 100);
    auto multiplied = stage.addChild(std::make_shared<Quad>(50, 50, 0x00FFFF));
    multiplied->setPosition(100, 100);
    // 0xFFFF00 times 0x00FFFF keeps only green, the one channel that is full in both.
    multiplied->setBlendMode(BlendMode::Multiply);

    auto opaque = stage.addChild(std::make_shared<Quad>(50, 50, 0x0000FF));
    opaque->setPosition(200, 100);
    opaque->setAlpha(0.5f);
    opaque->setBlendMode(BlendMode::None);  // replaces, does not blend

    auto gradient = stage.addChild(std::make_shared<Quad>(100, 10, 0xFFFFFF));
    gradient->setPosition(0, 200);
    // Vertices 0 and 2 form the left edge, 1 and 3 the right. Pixel 2 has its centre at 2.5 of
    // 100, so it is about 2.5% blue, roughly {249, 0, 6}, which is within the tolerance of 8 used
    // below.
    gradient->setVertexColor(0, 0xFF0000);
    gradient->setVertexColor(2, 0xFF0000);
    gradient->setVertexColor(1, 0x0000FF);
    gradient->setVertexColor(3, 0x0000FF);

    const Bitmap pixels = draw();
    const struct {
        int x, y;
        Rgba expected;
        const char* what;
    } points[] = {
        {25, 25, {128, 0, 0, 255}, "red at alpha 0.5 over black"},
        {60, 25, {0, 0, 0, 255}, "background between the quads"},
        {125, 25, {64, 64, 64, 255}, "alpha multiplies down the tree"},
        {225, 25, {255, 128, 0, 255}, "white texture tinted orange"},
        {325, 25, {0, 255, 0, 255}, "cyan under a green container tint"},
        {25, 125, {255, 255, 0, 255}, "green added to red"},
        {125, 125, {0, 255, 0, 255}, "cyan multiplied into yellow"},
        {2, 205, {250, 0, 5, 255}, "gradient starts red"},
        {97, 205, {5, 0, 250, 255}, "gradient ends blue"},
    };
    for (const auto& p : points)
        EXPECT_TRUE(near(pixels.pixel(p.x, p.y), p.expected, 8))
            << p.what << ": " << describe(pixels.pixel(p.x, p.y)) << " at " << p.x << "," << p.y;
    const Rgba replaced = pixels.pixel(225, 125);
    // Blending at alpha 0.5 over black would give a blue of about 128, so a full 255 shows that
    // the quad overwrote what was there.
    EXPECT_EQ(replaced.b, 255) << "blend mode none keeps the full colour: " << describe(replaced);
}

TEST_F(RendererTest, StageUnitsBecomePixelsAtViewportHeightOver400) {
    support::SoftwareCanvas wide(1280, 720);  // k = 1.8
    Stage big(clock, 1280, 720);
    big.addChild(std::make_shared<Quad>(50, 50, 0xFFFFFF))->setPosition(100, 100);
    auto right = big.addChild(std::make_shared<Quad>(10, 400, 0x00FF00));
    // The stage is about 711 units wide here, hence stageWidth() and not a fixed number. The bar's
    // 10 units are 18 pixels, from 1262 to 1280, so pixel 1260 lies just outside.
    right->setX(big.stageWidth() - 10);
    wide.renderer().render(big);
    const Bitmap pixels = wide.renderer().readPixels();
    ASSERT_EQ(pixels.width(), 1280);
    EXPECT_EQ(pixels.pixel(182, 182).r, 255);  // 100 units = 180 px
    EXPECT_EQ(pixels.pixel(177, 182).r, 0);
    EXPECT_EQ(pixels.pixel(268, 268).r, 255);  // 150 units = 270 px
    EXPECT_EQ(pixels.pixel(272, 268).r, 0);
    EXPECT_EQ(pixels.pixel(1279, 719).g, 255);  // the stage's right edge is the window's
    EXPECT_EQ(pixels.pixel(1260, 719).g, 0);
}

TEST_F(RendererTest, ClipRectsAndTrimmedRegionsDrawWhereTheySay) {
    auto clipped = stage.addChild(std::make_shared<Sprite>());
    clipped->setPosition(10, 10);
    clipped->setClipRect(Rectangle{0, 0, 20, 20});
    // The quad reaches to 110 on the stage, but the clip is local to the sprite and ends at 10 +
    // 20 = 30. The samples at 35 are dark only because of the clip.
    clipped->addChild(std::make_shared<Quad>(100, 100, 0xFFFFFF));

    // A 4 x 4 red region trimmed out of an 8 x 8 frame, 2 px in from its left and top.
    const auto xml = XmlFile::parse(R"(<TextureAtlas imagePath="t.png"><SubTexture name="dot" x="0" y="0" )"
                                    R"(width="4" height="4" frameX="-2" frameY="-2" frameWidth="8" frameHeight="8"/>)"
                                    R"(</TextureAtlas>)",
                                    "t.xml");
    TextureAtlas trimmed(canvas.solid(4, 4, {255, 0, 0, 255}), *xml);
    auto dot = stage.addChild(std::make_shared<Image>(trimmed.getTexture("dot")));
    dot->setPosition(200, 200);
    dot->setScale(10);  // 80 x 80 frame, red from 20 to 60
    // Width comes from the 8-pixel frame, not the 4-pixel region: 8 x 10 = 80. With the offset of
    // 2 x 10, red covers 220 to 260 on the stage.
    EXPECT_FLOAT_EQ(dot->width(), 80);

    const Bitmap pixels = draw();
    EXPECT_EQ(pixels.pixel(15, 15).r, 255);
    EXPECT_EQ(pixels.pixel(35, 15).r, 0);
    EXPECT_EQ(pixels.pixel(15, 35).r, 0);
    EXPECT_EQ(pixels.pixel(215, 215).r, 0);
    EXPECT_EQ(pixels.pixel(225, 225).r, 255);
    EXPECT_EQ(pixels.pixel(255, 255).r, 255);
    EXPECT_EQ(pixels.pixel(265, 265).r, 0);
}

TEST(RendererCreation, FallsBackToSoftwareWithALogLineWhereOpenGLIsMissing) {
    // The tests run on the dummy video driver, which has no OpenGL.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    if (std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
        // GTEST_SKIP returns from the test at once, so the subsystem has to be closed before it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy, as CTest sets it";
    }
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Capturing starts before createFor, which is where the fallback is logged.
    support::LogCapture log;
    SDL_Renderer* sdl = Renderer::createFor(window);
    ASSERT_NE(sdl, nullptr);
    {
        // The wrapper ends at the closing brace, before the SDL renderer under it is destroyed by
        // hand; the window and the subsystem follow in that order.
        Renderer renderer(sdl);
        EXPECT_FALSE(renderer.isAccelerated());
        EXPECT_EQ(log.count("falling back to SDL's software renderer"), 1);
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_BATCHING), "1");
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
