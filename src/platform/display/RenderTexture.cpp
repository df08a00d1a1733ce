/*
 * Makes a texture that can be a render target, and fills it, draws into it and reads it back
 * through the renderer. After a failed creation the drawing methods do nothing and toBitmap gives
 * an empty bitmap. clear and toBitmap switch SDL's render target and put the earlier one back;
 * draw leaves that to Renderer::renderToTarget.
 */
#include "platform/display/RenderTexture.hpp"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Renderer.hpp"

namespace tavorin::platform::display {

RenderTexture::RenderTexture(Renderer& renderer, float width, float height, float scale) : renderer_(renderer) {
    if (scale <= 0) scale = 1;
    // Rounded up so that a partial pixel at the edge still gets room: 33.3 points at scale 2 is
    // 66.6, so 67 pixels.
    const int w = static_cast<int>(std::ceil(width * scale)), h = static_cast<int>(std::ceil(height * scale));
    SDL_Texture* native = w > 0 && h > 0 ? SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA32,
                                                             SDL_TEXTUREACCESS_TARGET, w, h)
                                         : nullptr;
    if (native == nullptr) {
        core::Log::trace("RenderTexture", "cannot make a " + std::to_string(w) + " x " + std::to_string(h) +
                                              " render texture: " + (w > 0 && h > 0 ? SDL_GetError() : "empty size"));
        // texture_ stays empty here, which is what makes valid() false.
        return;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    texture_ = Texture::adopt(native, scale);
    // A new target texture has undefined contents, so it starts out transparent.
    clear();
}

void RenderTexture::clear(std::uint32_t rgb, float alpha) {
    if (!valid()) return;
    SDL_Renderer* r = renderer_.sdl();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, texture_.native());
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF,
                           static_cast<Uint8>(std::lround(std::fmin(std::fmax(alpha, 0.0f), 1.0f) * 255.0f)));
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, previous);
}

void RenderTexture::draw(DisplayObject& object, float alpha) { draw(object, object.transformationMatrix(), alpha); }

void RenderTexture::draw(DisplayObject& object, const Matrix& transform, float alpha) {
    // The transform works in points; the texture's scale then turns them into pixels.
    if (valid()) renderer_.renderToTarget(texture_.native(), object, transform, object.alpha() * alpha, texture_.scale());
}

Bitmap RenderTexture::toBitmap() const {
    if (!valid()) return {};
    SDL_Renderer* r = renderer_.sdl();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    // readPixels reads the current target, so this texture must be bound during the call.
    SDL_SetRenderTarget(r, texture_.native());
    Bitmap pixels = renderer_.readPixels();
    SDL_SetRenderTarget(r, previous);
    return pixels;
}

}  // namespace tavorin::platform::display
