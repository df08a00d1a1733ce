// Frames per second of the display tree against one hand-built SDL_RenderGeometry call of the
// same quads, at 1280 x 720 on the offscreen video driver: OpenGL (llvmpipe here) and SDL's
// software renderer. Every frame reads one pixel back before presenting, or the GL figure
// would not wait for llvmpipe and come out several times too good.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/XmlFile.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;

namespace {

// Window and stage are both built at this size. Both benchmarks draw the same scene, so changing
// it changes both figures together.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCell = 32;     // atlas region, pixels
constexpr float kOnScreen = 48;  // sprite size on screen, pixels

// The values travel as the first benchmark argument and are cast back in Scene. They are also
// printed under the name "software", so OpenGL must stay 0 and software 1.
enum Backend { kOpenGL = 0, kSoftware = 1 };

// A hidden 1280 x 720 window on the offscreen driver with the renderer asked for.
class Window {
public:
    // Leaves sdl_ null when no renderer could be made, so callers must test sdl() before drawing.
    explicit Window(Backend backend) {
        // SDL picks its video driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (backend == kOpenGL) {
            sdl_ = Renderer::createFor(window_);
        } else {
            // SDL turns batching off by default when a driver is asked for by index, as happens
            // below. It reads this hint while creating the renderer, so the hint cannot be set
            // later.
            SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
            // The index of a driver depends on how SDL was built, so the software one is found by
            // name.
            for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
                SDL_RendererInfo info;
                if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "software")
                    sdl_ = SDL_CreateRenderer(window_, i, SDL_RENDERER_SOFTWARE);
            }
        }
    }
    ~Window() {
        SDL_DestroyRenderer(sdl_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Renderer* sdl() const { return sdl_; }
    std::string name() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        return info.name != nullptr ? info.name : "?";
    }
    // Both benchmarks end each timed frame here, so they carry the same cost for the read and the
    // present. The read must precede the present, after which the back buffer's contents are no
    // longer defined.
    void finishFrame() const {
        Uint32 pixel = 0;
        const SDL_Rect one{kWidth / 2, kHeight / 2, 1, 1};
        SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        SDL_RenderPresent(sdl_);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

// Sixteen soft round sprites of different colours in one 128 x 128 texture.
std::shared_ptr<TextureAtlas> makeAtlas(SDL_Renderer* renderer) {
    Bitmap pixels(4 * kCell, 4 * kCell);
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"bench.png\">";
    for (int cell = 0; cell < 16; ++cell) {
        // Cells run row by row, four to a row: cell 6 starts at x 64, y 32.
        const int cx = (cell % 4) * kCell, cy = (cell / 4) * kCell;
        // The factors keep each channel within a byte up to the last cell: cell 15 gives 240, 105
        // and 240.
        const Rgba color{static_cast<std::uint8_t>(60 + cell * 12), static_cast<std::uint8_t>(255 - cell * 10),
                         static_cast<std::uint8_t>(cell * 16), 255};
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                // Distance from the cell's middle as a share of its radius. The added half
                // measures from pixel centres, so columns 15 and 16 lie equally far from the
                // middle, at -0.5 and +0.5.
                const float d = std::hypot(x - kCell / 2.0f + 0.5f, y - kCell / 2.0f + 0.5f) / (kCell / 2.0f);
                Rgba c = color;
                // Opaque up to three quarters of the radius, then a linear fade to nothing at the
                // rim: a distance of 0.875 gives 0.5, stored as 127.
                c.a = static_cast<std::uint8_t>(255 * std::fmax(0.0f, std::fmin(1.0f, (1.0f - d) * 4)));
                pixels.setPixel(cx + x, cy + y, c);
            }
        // The leading zero makes alphabetical order equal cell order, s00 to s15.
        xml << "<SubTexture name=\"s" << (cell < 10 ? "0" : "") << cell << "\" x=\"" << cx << "\" y=\"" << cy
            << "\" width=\"" << kCell << "\" height=\"" << kCell << "\"/>";
    }
    xml << "</TextureAtlas>";
    return std::make_shared<TextureAtlas>(Texture::fromBitmap(renderer, pixels), *XmlFile::parse(xml.str(), "bench.xml"));
}

// `count` sprites of the atlas with seeded positions, turns, scales and alphas.
void populate(Stage& stage, const TextureAtlas& atlas, int count) {
    // The fixed seed gives the same sprites on each call, so the two benchmarks and the two
    // backends draw the same picture.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto textures = atlas.getTextures();
    // Divides out the stage's content scale, so the size on screen stays the same whatever that
    // factor is. With a factor of 1 this is 48 / 32 = 1.5.
    const float scale = kOnScreen / stage.contentScaleFactor() / kCell;
    for (int i = 0; i < count; ++i) {
        auto image = stage.addChild(std::make_shared<Image>(textures[static_cast<std::size_t>(i) % textures.size()]));
        // With the pivot in the middle, a sprite turns and scales about its centre, and its
        // position is where that centre lies.
        image->setPivotX(kCell / 2.0f);
        image->setPivotY(kCell / 2.0f);
        image->setPosition(unit(random) * stage.stageWidth(), unit(random) * stage.stageHeight());
        image->setRotation(unit(random) * 6.283f);
        image->setScale(scale * (0.8f + 0.4f * unit(random)));
        image->setAlpha(0.5f + 0.5f * unit(random));
    }
}

// A window with a stage of sprites; members go in reverse order, textures before the renderer.
struct Scene {
    // Takes the backend from the first argument and the sprite count from the second. Without a
    // renderer the atlas stays null and the stage empty, so each benchmark checks the window
    // before going on.
    explicit Scene(const benchmark::State& state) : window(static_cast<Backend>(state.range(0))) {
        if (window.sdl() == nullptr) return;
        atlas = makeAtlas(window.sdl());
        populate(stage, *atlas, static_cast<int>(state.range(1)));
    }
    // Call it after the timing loop, when the iteration count is final.
    void report(benchmark::State& state) const {
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.SetLabel(window.name());
    }

    Window window;
    core::ManualTimeSource clock;
    Stage stage{clock, kWidth, kHeight};
    std::shared_ptr<TextureAtlas> atlas;
};

void DisplayTree(benchmark::State& state) {
    Scene scene(state);
    if (scene.window.sdl() == nullptr) return state.SkipWithError("no renderer");
    // Built outside the loop, so its set-up is not part of the frame time.
    Renderer renderer(scene.window.sdl());
    for (auto _ : state) {
        // Every sprite turns a little each frame, as animated art does.
        for (const auto& child : scene.stage.children()) child->setRotation(child->rotation() + 0.01f);
        renderer.render(scene.stage);
        scene.window.finishFrame();
    }
    scene.report(state);
    state.counters["drawCalls"] = renderer.drawCalls();
}

// The baseline: positions are worked out once before the loop and the sprites do not turn, so a
// frame costs only the clear, one draw call and finishFrame.
void HandBuiltGeometry(benchmark::State& state) {
    Scene scene(state);
    if (scene.window.sdl() == nullptr) return state.SkipWithError("no renderer");
    // The same quads, transformed once, in one vertex array.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const float k = scene.stage.contentScaleFactor();
    for (const auto& child : scene.stage.children()) {
        const auto& image = static_cast<const Image&>(*child);
        const Texture& t = image.texture();
        // Order matters: the sprite's own transform goes first, then the content scale that turns
        // stage units into window pixels, since raw SDL calls know nothing of the stage.
        const Matrix m = image.getTransformationMatrix(nullptr).then(Matrix::scaling(k, k));
        const auto alpha = static_cast<Uint8>(std::lround(image.alpha() * 255));
        const int first = static_cast<int>(vertices.size());
        // Each row is x, y, u, v, in the order top left, top right, bottom left, bottom right. The
        // index list below relies on this order.
        const float corners[4][4] = {{0, 0, t.u0(), t.v0()}, {kCell, 0, t.u1(), t.v0()}, {0, kCell, t.u0(), t.v1()}, {kCell, kCell, t.u1(), t.v1()}};
        for (const auto& c : corners) {
            const Point p = m.transformPoint({c[0], c[1]});
            vertices.push_back({{p.x, p.y}, {255, 255, 255, alpha}, {c[2], c[3]}});
        }
        // Two triangles share the diagonal from top right to bottom left. The second sprite has
        // first = 4 and adds 4, 5, 6, 5, 7, 6, so 500 sprites make 2000 vertices and 3000 indices.
        for (int offset : {0, 1, 2, 1, 3, 2}) indices.push_back(first + offset);
    }
    SDL_Renderer* sdl = scene.window.sdl();
    SDL_Texture* texture = scene.atlas->texture().native();
    // SDL_RenderGeometry takes its blend mode from the texture. Without blending, the soft edges
    // and the sprites' alpha would not show.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        scene.window.finishFrame();
    }
    scene.report(state);
}

// Six runs for each benchmark: two backends times three sprite counts. Wall time is used because
// llvmpipe draws on threads of its own, which the main thread's CPU time would miss.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int backend : {kOpenGL, kSoftware})
        for (int count : {500, 2000, 8000}) b->Args({backend, count});
    b->ArgNames({"software", "sprites"})->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(DisplayTree)->Apply(Sizes);
BENCHMARK(HandBuiltGeometry)->Apply(Sizes);
