/*
 * Picks an SDL render driver and runs painter passes on it, to the current output or into a
 * texture. A frame starts with render, which clears and draws the root scaled to the output
 * height; drawInPixels can then draw over it and adds to the same draw call count. Passes into a
 * texture use a separate painter, and their calls are not counted.
 */
#include "platform/display/Renderer.hpp"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"

namespace tavorin::platform::display {

namespace {

// Driver indices depend on how SDL was built, so drivers are looked up by name; -1 means this SDL
// has none of that name.
int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

SDL_Renderer* tryDriver(SDL_Window* window, const char* name, Uint32 flags) {
    const int index = driverIndex(name);
    return index < 0 ? nullptr : SDL_CreateRenderer(window, index, flags);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), painter_(std::make_unique<Painter>(renderer)) {}

// Painter is complete here, which the unique_ptr needs in order to delete it.
Renderer::~Renderer() = default;

SDL_Renderer* Renderer::createFor(SDL_Window* window, bool vsync) {
    // SDL reads this when a renderer is created, so it must be set first. By default, choosing a
    // driver by index, as tryDriver does, turns batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // A driver named in SDL's hint is tried first; if it is missing or fails to start, the usual
    // order follows: OpenGL, then software.
    if (const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER); wanted != nullptr && *wanted != '\0')
        if (SDL_Renderer* r = tryDriver(window, wanted, sync)) return r;
    if (SDL_Renderer* r = tryDriver(window, "opengl", SDL_RENDERER_ACCELERATED | sync)) return r;
    core::Log::trace("Renderer", std::string("no OpenGL renderer (") + SDL_GetError() +
                                     "); falling back to SDL's software renderer, which is slow and samples nearest-neighbour");
    SDL_Renderer* r = tryDriver(window, "software", SDL_RENDERER_SOFTWARE);
    if (r == nullptr) core::Log::trace("Renderer", std::string("no software renderer either: ") + SDL_GetError());
    return r;
}

void Renderer::render(DisplayObject& root) {
    const auto* stage = dynamic_cast<const Stage*>(&root);
    // A root that is not a Stage gets a black background.
    clear(stage != nullptr ? stage->backgroundColor() : 0);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // One factor from the height serves both axes, which keeps proportions: an output twice
    // Stage::kHeight tall gives k = 2, and a wider output covers more units across.
    const float k = static_cast<float>(height) / Stage::kHeight;
    painter_->begin(Matrix::scaling(k, k));
    painter_->drawChild(root);
    painter_->finish();
    drawCalls_ = painter_->drawCalls();
}

void Renderer::clear(std::uint32_t rgb) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);  // a clear obeys the clip rectangle
    SDL_RenderClear(renderer_);
}

// One unit is one output pixel here. It does not clear, and it adds to the count that render
// assigns, so it belongs after render in a frame.
void Renderer::drawInPixels(DisplayObject& root) {
    painter_->begin(Matrix::scaling(1, 1));
    painter_->drawChild(root);
    painter_->finish();
    drawCalls_ += painter_->drawCalls();
}

void Renderer::renderToTarget(SDL_Texture* target, DisplayObject& object, const Matrix& transform, float alpha,
                              float scale) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        core::Log::trace("Renderer", std::string("cannot draw into a texture: ") + SDL_GetError());
        return;
    }
    // A painter of its own, so that drawing into a texture from inside a render pass leaves
    // that pass's batch and state alone.
    Painter painter(renderer_);
    painter.begin(Matrix::scaling(scale, scale));
    // drawAs does not look at visibility, so it is tested here.
    if (object.visible()) painter.drawAs(object, transform, alpha);
    painter.finish();
    SDL_SetRenderTarget(renderer_, previous);
}

Bitmap Renderer::readPixels() const {
    int width = 0, height = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Four bytes a pixel with no row padding: 100 x 50 takes 20000 bytes, at 400 a row.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (width <= 0 || height <= 0 ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        core::Log::trace("Renderer", std::string("cannot read pixels back: ") + SDL_GetError());
        return {};
    }
    return Bitmap(width, height, std::move(pixels));
}

// A failed query counts as not accelerated.
bool Renderer::isAccelerated() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

}  // namespace tavorin::platform::display
