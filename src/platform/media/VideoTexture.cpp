/*
 * Copies a player's current picture into an SDL streaming texture, using the frame serial to skip
 * pictures already uploaded and making a new texture when the size changes.
 */
#include "platform/media/VideoTexture.hpp"

#include <SDL.h>

#include "platform/core/Log.hpp"
#include "platform/media/VideoPlayer.hpp"

namespace tavorin::platform::media {

VideoTexture::VideoTexture(SDL_Renderer* renderer) : renderer_(renderer) {}

void VideoTexture::Dispose() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = height_ = 0;
    shownAny_ = false;
}

bool VideoTexture::fail(const char* what) {
    // Logged when it starts failing, not on every frame after.
    if (!failing_) core::Log::trace("media/VideoTexture.cpp update", std::string(what) + ": " + SDL_GetError());
    failing_ = true;
    return false;
}

bool VideoTexture::update(const VideoPlayer& player) {
    const VideoFrame* frame = player.currentFrame();
    // shownAny_ is needed because a serial alone cannot say that nothing has been uploaded yet.
    if (!frame || (shownAny_ && player.frameSerial() == shownSerial_)) return false;
    if (!texture_ || frame->width != width_ || frame->height != height_) {
        // Also clears shownAny_, so a failed creation is tried again on the next call.
        Dispose();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame->width,
                                     frame->height);
        if (!texture_) return fail("no texture for the video");
        width_ = frame->width;
        height_ = frame->height;
    }
    // Rows are packed at four bytes a pixel. After a failure the serial stays unrecorded, and the
    // same picture is tried again.
    if (SDL_UpdateTexture(texture_, nullptr, frame->pixels.data(), frame->width * 4) != 0)
        return fail("the video picture did not upload");
    shownSerial_ = player.frameSerial();
    shownAny_ = true;
    failing_ = false;
    return true;
}

}  // namespace tavorin::platform::media
