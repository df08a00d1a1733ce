/*
 * Holds the surface's size and plain pointers to a loop and a renderer that it does not own.
 */
#include "platform/device/NativeStage.hpp"

#include "platform/display/Sprite.hpp"

namespace tavorin::platform::device {

NativeStage::NativeStage() : overlay_(std::make_shared<display::Sprite>()) {}

NativeStage::~NativeStage() = default;

void NativeStage::attach(core::Loop& loop, SDL_Renderer* renderer, int videoPlanes) {
    loop_ = &loop;
    renderer_ = renderer;
    videoPlanes_ = videoPlanes;
}

void NativeStage::resize(int width, int height) {
    // The size is stored before the dispatch, so listeners read the new values.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    dispatchEventWith(RESIZE);
}

}  // namespace tavorin::platform::device
