#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace tavorin::platform::media {

class VideoPlayer;

// A streaming texture that shows a player's picture: update() uploads the newest picture
// once, when it has changed, and nothing on frames in between. Knows nothing of the display
// tree; a display object draws texture().
class VideoTexture {
public:
    explicit VideoTexture(SDL_Renderer* renderer);
    ~VideoTexture() { Dispose(); }
    VideoTexture(const VideoTexture&) = delete;
    VideoTexture& operator=(const VideoTexture&) = delete;
    void Dispose();

    // True when a new picture went up.
    bool update(const VideoPlayer& player);
    SDL_Texture* texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool fail(const char* what);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t shownSerial_ = 0;
    bool shownAny_ = false;
    bool failing_ = false;
};

}  // namespace tavorin::platform::media
