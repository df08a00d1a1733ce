#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rectangle.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace tavorin::platform::display {

class Bitmap;
class Renderer;

// A region of a GPU texture, cheap to copy: copies share the SDL texture, which is freed
// with the last copy (unless it was borrowed). Sizes are in points: pixels / scale. A region
// from an atlas may carry a frame: the untrimmed box the packer cut the transparent border
// from, so that an image of it keeps the artist's size and alignment. SDL frees every
// texture of a renderer with the renderer: let go of all textures (and of the display
// objects, atlases, fonts and queues holding them) before SDL_DestroyRenderer.
class Texture {
public:
    // An empty texture: draws nothing and measures 0 x 0.
    Texture() = default;

    // Empty on failure, after one log line naming the file.
    static Texture fromFile(SDL_Renderer* renderer, const std::string& path, float scale = 1);
    static Texture fromFile(Renderer& renderer, const std::string& path, float scale = 1);
    static Texture fromBitmap(SDL_Renderer* renderer, const Bitmap& bitmap, float scale = 1);
    // Takes a share of an SDL texture, freed when the last Texture lets go.
    static Texture adopt(SDL_Texture* native, float scale = 1);
    // Shows an SDL texture that someone else owns and frees (a video frame, say); that owner
    // must keep it alive while any Texture or Image uses it.
    static Texture borrow(SDL_Texture* native, float scale = 1);

    // A part of this texture: `region` in pixels relative to this texture's own region,
    // `frame` (optional, pixels) the untrimmed box around it, its x/y zero or negative.
    Texture subTexture(const Rectangle& region, const std::optional<Rectangle>& frame = std::nullopt) const;

    bool empty() const { return native_ == nullptr; }
    SDL_Texture* native() const { return native_.get(); }
    float scale() const { return scale_; }
    // In points; the frame's size when there is one.
    float width() const { return frame_ ? frame_->width : region_.width / scale_; }
    float height() const { return frame_ ? frame_->height : region_.height / scale_; }
    // The region in pixels of the SDL texture.
    const Rectangle& region() const { return region_; }
    // The frame in points, relative to the region's top-left corner.
    const std::optional<Rectangle>& frame() const { return frame_; }
    // Texture coordinates of the region, 0..1 across the SDL texture.
    float u0() const { return u0_; }
    float v0() const { return v0_; }
    float u1() const { return u1_; }
    float v1() const { return v1_; }
    // Pixel size of the whole SDL texture.
    int nativeWidth() const { return nativeWidth_; }
    int nativeHeight() const { return nativeHeight_; }

private:
    Texture(std::shared_ptr<SDL_Texture> native, float scale);
    void setRegion(const Rectangle& region);

    std::shared_ptr<SDL_Texture> native_;
    float scale_ = 1;
    int nativeWidth_ = 0;
    int nativeHeight_ = 0;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    float u0_ = 0, v0_ = 0, u1_ = 1, v1_ = 1;
};

}  // namespace tavorin::platform::display
