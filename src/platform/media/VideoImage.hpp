#pragma once

#include <memory>

#include "platform/display/Image.hpp"
#include "platform/media/VideoTexture.hpp"

struct SDL_Renderer;

namespace tavorin::platform::media {

class VideoPlayer;

// The display object of a video: an image over the player's streaming texture. Every frame
// on the stage ("enterFrame") it uploads the player's newest picture, if there is a new one;
// it takes the picture's size and dispatches RESIZE when that size is first known or changes.
class VideoImage : public display::Image {
public:
    static constexpr const char* RESIZE = "resize";

    VideoImage(std::shared_ptr<VideoPlayer> player, SDL_Renderer* renderer);
    ~VideoImage() override;

    // What each "enterFrame" does; public for a caller that draws off the stage.
    void refresh();
    // A frozen image keeps its picture while the player goes on.
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }
    const std::shared_ptr<VideoPlayer>& player() const { return player_; }
    void Dispose() override;

private:
    std::shared_ptr<VideoPlayer> player_;
    VideoTexture texture_;
    bool frozen_ = false;
};

}  // namespace tavorin::platform::media
