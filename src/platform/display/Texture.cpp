/*
 * Builds textures from image files, bitmaps or existing SDL textures, and cuts smaller regions out
 * of them. The loading paths go through a temporary surface and then adopt, while the constructor
 * reads the pixel size and selects the whole texture. Failures come back as an empty Texture, not
 * as an exception.
 */
#include "platform/display/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Renderer.hpp"

namespace tavorin::platform::display {

namespace {

// Straight alpha and bilinear sampling are what every image of the game expects; an image
// can still ask for nearest sampling per draw.
Texture fromSurface(SDL_Renderer* renderer, SDL_Surface* surface, float scale, const std::string& source) {
    // Leaves the surface to the caller, who frees it whether or not a texture was made.
    SDL_Texture* native = renderer != nullptr ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (native == nullptr) {
        core::Log::trace("Texture", source + ": cannot create a texture: " + (renderer ? SDL_GetError() : "no renderer"));
        return {};
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return Texture::adopt(native, scale);
}

}  // namespace

Texture::Texture(std::shared_ptr<SDL_Texture> native, float scale)
    : native_(std::move(native)), scale_(scale > 0 ? scale : 1) {
    SDL_QueryTexture(native_.get(), nullptr, nullptr, &nativeWidth_, &nativeHeight_);
    // Must follow the query, as the texture coordinates are computed from the native size.
    setRegion({0, 0, static_cast<float>(nativeWidth_), static_cast<float>(nativeHeight_)});
}

Texture Texture::fromFile(SDL_Renderer* renderer, const std::string& path, float scale) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        core::Log::trace("Texture", path + ": cannot read the image: " + IMG_GetError());
        return {};
    }
    Texture texture = fromSurface(renderer, surface, scale, path);
    // The texture has its own copy of the pixels, so the surface can go at once.
    SDL_FreeSurface(surface);
    return texture;
}

Texture Texture::fromFile(Renderer& renderer, const std::string& path, float scale) {
    return fromFile(renderer.sdl(), path, scale);
}

Texture Texture::fromBitmap(SDL_Renderer* renderer, const Bitmap& bitmap, float scale) {
    // The surface only wraps the bitmap's memory, so the bitmap must outlive it, which it does
    // within this call. Rows are four bytes per pixel: a width of 64 gives a pitch of 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.data()), bitmap.width(),
                                                              bitmap.height(), 32, bitmap.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        core::Log::trace("Texture", std::string("bitmap: cannot wrap its pixels: ") + SDL_GetError());
        return {};
    }
    Texture texture = fromSurface(renderer, surface, scale, "bitmap");
    SDL_FreeSurface(surface);
    return texture;
}

Texture Texture::adopt(SDL_Texture* native, float scale) {
    if (native == nullptr) return {};
    return Texture(std::shared_ptr<SDL_Texture>(native, SDL_DestroyTexture), scale);
}

Texture Texture::borrow(SDL_Texture* native, float scale) {
    if (native == nullptr) return {};
    // The empty deleter lets copies share the pointer as usual without ever destroying the owner's
    // texture.
    return Texture(std::shared_ptr<SDL_Texture>(native, [](SDL_Texture*) {}), scale);
}

Texture Texture::subTexture(const Rectangle& region, const std::optional<Rectangle>& frame) const {
    Texture part = *this;
    // Offsets add up, so nested parts work: a part at (10, 20) of a region at (100, 50) lies at
    // (110, 70) in the SDL texture. The result is not clamped to the parent region.
    part.setRegion({region_.x + region.x, region_.y + region.y, region.width, region.height});
    // The copied frame describes the parent, so it must not carry over to the part.
    part.frame_.reset();
    if (frame && frame->width > 0 && frame->height > 0)
        part.frame_ = Rectangle{frame->x / scale_, frame->y / scale_, frame->width / scale_, frame->height / scale_};
    // The region stays in pixels while the frame was converted to points: at scale 2, a frame 64
    // pixels wide is stored as 32.
    return part;
}

void Texture::setRegion(const Rectangle& region) {
    region_ = region;
    // Without a native size there is nothing to divide by, and the coordinates keep their former
    // values.
    if (nativeWidth_ <= 0 || nativeHeight_ <= 0) return;
    // In a texture 256 pixels wide, a region at x 64 with width 32 runs from 0.25 to 0.375.
    u0_ = region.x / static_cast<float>(nativeWidth_);
    v0_ = region.y / static_cast<float>(nativeHeight_);
    u1_ = region.right() / static_cast<float>(nativeWidth_);
    v1_ = region.bottom() / static_cast<float>(nativeHeight_);
}

}  // namespace tavorin::platform::display
