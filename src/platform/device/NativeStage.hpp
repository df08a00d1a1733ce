#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::display {
class Sprite;
}

namespace tavorin::platform::device {

// The runtime's own drawing surface, beneath the display tree: its size in pixels, its
// full-screen state, key events for screens, and an overlay drawn in pixels above the display
// tree (where the splash image lives until the game takes it away).
class NativeStage : public core::EventDispatcher {
public:
    static inline const std::string RESIZE = "resize";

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

    // The runtime reports the drawable size; a change dispatches "resize".
    void resize(int width, int height);

private:
    int width_ = 0, height_ = 0;
    DisplayState displayState_ = DisplayState::Normal;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    Align align_ = Align::Center;
    Quality quality_ = Quality::High;
    std::shared_ptr<display::Sprite> overlay_;
};

}  // namespace tavorin::platform::device
