#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

struct SDL_Renderer;

namespace tavorin::platform::core {
class Loop;
}
namespace tavorin::platform::display {
class Sprite;
}

namespace tavorin::platform::device {

// The runtime's own drawing surface, beneath the display tree: its size in pixels, its
// full-screen state, key events and clicks for screens, and an overlay drawn in pixels above
// the display tree (where the splash image lives until the game takes it away, and where the
// trailer plays). The overlay is drawn even while the display tree's rendering is stopped.
class NativeStage : public core::EventDispatcher {
public:
    static inline const std::string RESIZE = "resize";
    // A press and release anywhere on the surface; payload: the release point in pixels
    // (display::Point).
    static inline const std::string CLICK = "click";

    enum class DisplayState { Normal, FullScreenInteractive };
    enum class ScaleMode { NoScale, ShowAll };
    enum class Align { TopLeft, Center };
    enum class Quality { Low, High };

    NativeStage();
    ~NativeStage() override;

    int fullScreenWidth() const { return width_; }
    int fullScreenHeight() const { return height_; }
    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }

    // The state the game asks for. On the desktop the window is the screen: "full screen" fills
    // the window, and the player toggles the real full-screen mode (F11, --fullscreen).
    void setDisplayState(DisplayState state) { displayState_ = state; }
    DisplayState displayState() const { return displayState_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    void setAlign(Align align) { align_ = align; }
    void setQuality(Quality quality) { quality_ = quality; }
    ScaleMode scaleMode() const { return scaleMode_; }
    Align align() const { return align_; }
    Quality quality() const { return quality_; }

    display::Sprite& overlay() { return *overlay_; }

    // What the overlay's own objects run on: the frame loop and the renderer that draws the
    // overlay (for their textures). Video planes: how many videos the surface can show on the
    // graphics card; an accelerated renderer has one, the software renderer none.
    void attach(core::Loop& loop, SDL_Renderer* renderer, int videoPlanes);
    core::Loop* loop() const { return loop_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int videoPlanes() const { return videoPlanes_; }

    // The runtime reports the drawable size; a change dispatches "resize".
    void resize(int width, int height);

private:
    int width_ = 0, height_ = 0;
    DisplayState displayState_ = DisplayState::Normal;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    Align align_ = Align::Center;
    Quality quality_ = Quality::High;
    std::shared_ptr<display::Sprite> overlay_;
    core::Loop* loop_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int videoPlanes_ = 0;
};

}  // namespace tavorin::platform::device
