#include "platform/media/VideoImage.hpp"

#include "platform/media/VideoPlayer.hpp"

namespace tavorin::platform::media {

VideoImage::VideoImage(std::shared_ptr<VideoPlayer> player, SDL_Renderer* renderer)
    : display::Image(display::Texture()), player_(std::move(player)), texture_(renderer) {
    addEventListener("enterFrame", [this](core::Event&) { refresh(); });
}

VideoImage::~VideoImage() { Dispose(); }

void VideoImage::refresh() {
    if (!player_ || frozen_) return;
    SDL_Texture* before = texture_.texture();
    if (!texture_.update(*player_) || texture_.texture() == before) return;
    // A new SDL texture: the first picture, or one of another size.
    setTexture(display::Texture::borrow(texture_.texture()));
    dispatchEventWith(RESIZE);
}

void VideoImage::Dispose() {
    // The image lets go of the borrowed texture before it is freed.
    setTexture(display::Texture());
    texture_.Dispose();
    player_.reset();
    display::Image::Dispose();
}

}  // namespace tavorin::platform::media
