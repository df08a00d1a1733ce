/*
 * Checks off-screen drawing, PNG saving and texture measurements by reading single pixels and
 * sizes back. A software canvas supplies the renderer, a test draws through it, and toBitmap or
 * readPixels copies the result into a Bitmap to compare. Objects are placed in points or stage
 * units but read in pixels, so the expected coordinates depend on the scale in force.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "DisplayTestSupport.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;
using support::describe;
using support::near;

class RenderTextureTest : public ::testing::Test {
protected:
    support::SoftwareCanvas canvas{200, 200};
};

TEST_F(RenderTextureTest, DrawsASubtreeAtItsScaleAndReadsItBack) {
    RenderTexture target(canvas.renderer(), 50, 40, 2);  // 100 x 80 pixels
    ASSERT_TRUE(target.valid());
    EXPECT_FLOAT_EQ(target.width(), 50);
    target.clear(0x000000, 1);

    Sprite picture;
    auto half = picture.addChild(std::make_shared<Quad>(20, 20, 0xFF0000));
    half->setPosition(10, 10);
    half->setAlpha(0.5f);
    auto tinted = picture.addChild(std::make_shared<Image>(canvas.solid(2, 2, {255, 255, 255, 255})));
    tinted->setPosition(30, 0);
    tinted->setScale(5);  // 10 x 10
    tinted->setColor(0x0080FF);
    picture.setX(100);   // its own transform counts...
    // The matrix replaces the picture's own x of 100; with that applied, everything would land
    // past the 50-point width. The red quad goes to points (10, 15) to (30, 35), which at scale 2
    // are pixels (20, 30) to (60, 70).
    target.draw(picture, Matrix::translation(0, 5));  // ...unless one is given

    const Bitmap pixels = target.toBitmap();
    ASSERT_EQ(pixels.width(), 100);
    ASSERT_EQ(pixels.height(), 80);
    const struct {
        int x, y;
        Rgba expected;
    } points[] = {
        {30, 40, {128, 0, 0, 255}},   // half red: points (15, 20)
        {10, 10, {0, 0, 0, 255}},     // outside the quad
        {70, 20, {0, 128, 255, 255}}, // tinted image: points (35, 10)
        {70, 5, {0, 0, 0, 255}},      // above it: the 5-point shift
    };
    for (const auto& p : points)
        EXPECT_TRUE(near(pixels.pixel(p.x, p.y), p.expected)) << describe(pixels.pixel(p.x, p.y)) << " at " << p.x << "," << p.y;

    // What was drawn can be shown by an image; the screen is untouched by the drawing.
    core::ManualTimeSource clock;
    Stage stage(clock, 200, 200);  // k = 0.5
    auto shown = stage.addChild(std::make_shared<Image>(target.texture()));
    shown->setScale(2);  // with k = 0.5, one screen pixel per texture point
    canvas.renderer().render(stage);
    const Bitmap screen = canvas.renderer().readPixels();
    // The image covers 50 x 40 screen pixels from the origin, so screen pixel (15, 20) shows the
    // same spot that was read above as target pixel (30, 40).
    EXPECT_TRUE(near(screen.pixel(15, 20), {128, 0, 0, 255})) << describe(screen.pixel(15, 20));
    EXPECT_TRUE(near(screen.pixel(150, 150), {0, 0, 0, 255}));
}

namespace {

// Draws a quad into a texture while the screen's pass is under way, as a masking container would.
class DrawsIntoTextureWhileRendered : public DisplayObject {
public:
    explicit DrawsIntoTextureWhileRendered(RenderTexture& target) : target_(target) {}
    // Draws to another target in the middle of the screen's pass, while a quad is still waiting in
    // the batch. The painter stays unused because nothing here goes to the screen.
    void render(Painter&) override {
        Quad green(10, 10, 0x00FF00);
        target_.draw(green);
    }

private:
    // Held by reference, so the texture must outlive this object; the test declares it before the
    // stage that owns the object.
    RenderTexture& target_;
};

}  // namespace

TEST_F(RenderTextureTest, DrawingIntoATextureInsideARenderPassKeepsThatPassIntact) {
    RenderTexture target(canvas.renderer(), 10, 10);
    core::ManualTimeSource clock;
    Stage stage(clock, 400, 400);  // k = 0.5
    stage.addChild(std::make_shared<Quad>(40, 40, 0xFF0000));  // batched, not yet sent
    stage.addChild(std::make_shared<DrawsIntoTextureWhileRendered>(target));
    // Lands at pixels 100 to 120. Coming after the object that draws into the texture, it shows
    // whether the pass went on with the right target and scale.
    stage.addChild(std::make_shared<Quad>(40, 40, 0x0000FF))->setX(200);
    canvas.renderer().render(stage);
    const Bitmap screen = canvas.renderer().readPixels();
    EXPECT_EQ(screen.pixel(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(screen.pixel(110, 10), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(target.toBitmap().pixel(5, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(canvas.renderer().drawCalls(), 1);  // the screen's two flat quads, still one batch
}

TEST_F(RenderTextureTest, BitmapsSaveAsPngWithTheirPixels) {
    support::TempDir dir;
    Bitmap bitmap(3, 2);
    bitmap.setPixel(0, 0, {255, 0, 0, 255});
    bitmap.setPixel(2, 1, {0, 255, 0, 128});
    ASSERT_TRUE(bitmap.savePng(dir.file("out.png")));
    SDL_Surface* loaded = IMG_Load(dir.file("out.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 stores the bytes as R, G, B, A whatever the platform's byte order, and the indexing
    // below relies on that.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    EXPECT_EQ(rgba->w, 3);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[3], 255);
    // Row 1 starts one pitch in, which may be more than 3 x 4 bytes; x = 2 adds two pixels of 4
    // bytes.
    const unsigned char* last = bytes + rgba->pitch + 2 * 4;
    EXPECT_EQ(last[1], 255);
    EXPECT_EQ(last[3], 128);
    EXPECT_EQ(bytes[4 + 3], 0);  // untouched pixels stay transparent
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    support::LogCapture log;
    EXPECT_FALSE(bitmap.savePng(dir.file("no/such/folder/out.png")));
    EXPECT_EQ(log.count("out.png: cannot write"), 1);
    EXPECT_EQ(bitmap.pixel(5, 5), Rgba{});
}

TEST_F(RenderTextureTest, TexturesMeasureInPointsAndBorrowedOnesOutliveTheirWrappers) {
    const Texture base = canvas.solid(64, 32, {255, 255, 255, 255}, 2);
    EXPECT_FLOAT_EQ(base.width(), 32);
    EXPECT_FLOAT_EQ(base.height(), 16);
    // Region and frame are given in pixels of the base, while width() and frame() report points:
    // 20 pixels at scale 2 are 10 points. Texture coordinates are fractions of the whole base: 16
    // / 64 = 0.25 and (8 + 16) / 32 = 0.75.
    const Texture part = base.subTexture({16, 8, 16, 16}, Rectangle{-2, -2, 20, 20});
    EXPECT_FLOAT_EQ(part.width(), 10);  // the frame, in points
    EXPECT_FLOAT_EQ(part.frame()->x, -1);
    EXPECT_FLOAT_EQ(part.u0(), 0.25f);
    EXPECT_FLOAT_EQ(part.v1(), 0.75f);
    const Texture inner = part.subTexture({4, 4, 8, 8});  // relative to the part
    // Offsets add up in base pixels, 16 + 4 = 20, and the part's frame is not inherited.
    EXPECT_FLOAT_EQ(inner.region().x, 20);
    EXPECT_FALSE(inner.frame().has_value());

    SDL_Texture* video = SDL_CreateTexture(canvas.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 8, 8);
    {
        // Borrowing leaves ownership with the caller. Wrapper and image are both gone at the
        // closing brace, yet the query below must succeed, and the test destroys the texture
        // itself.
        const Texture shown = Texture::borrow(video);
        Image image(shown);
        EXPECT_FLOAT_EQ(image.width(), 8);
    }
    int w = 0;
    EXPECT_EQ(SDL_QueryTexture(video, nullptr, nullptr, &w, nullptr), 0);  // still alive
    EXPECT_EQ(w, 8);
    SDL_DestroyTexture(video);

    support::LogCapture log;
    EXPECT_TRUE(Texture::fromFile(canvas.sdl(), "/no/such/image.png").empty());
    EXPECT_EQ(log.count("/no/such/image.png: cannot read the image"), 1);
}
