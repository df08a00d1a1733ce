#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::animation {
class Juggler;
}
namespace tavorin::platform::display {
class DisplayObject;
class Stage;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

class FocusManager;
class PopUpManager;
class ValidationQueue;

// What the controls of one stage share: the validation queue, the animation clock of the
// display tree (advanced by the stage's frames, so it runs in real time whatever the game clock
// does), the pop-up layer and the keyboard focus. Made on first use for a stage and dropped
// after the stage is gone. The runtime hands keys, text and the mouse wheel in here.
class StageServices {
public:
    static StageServices& of(display::Stage& stage);
    // The services of the stage an object is on; nullptr while it is off the stage.
    static StageServices* forObject(display::DisplayObject& object);

    ~StageServices();
    StageServices(const StageServices&) = delete;
    StageServices& operator=(const StageServices&) = delete;

    display::Stage& stage() { return stage_; }
    ValidationQueue& validation() { return *validation_; }
    animation::Juggler& juggler() { return *juggler_; }
    PopUpManager& popUps() { return *popUps_; }
    FocusManager& focus() { return *focus_; }

    // Input the runtime routes here. keyDown returns true when the focused control used the key
    // (screens then don't see it); text is UTF-8 typed by the player; the wheel scrolls what
    // lies under the pointer, in stage units (positive dy: away from the player, up).
    bool keyDown(std::uint32_t keyCode, bool shift, bool ctrl);
    void text(const std::string& utf8);
    void wheel(float stageX, float stageY, float dx, float dy);

private:
    explicit StageServices(display::Stage& stage);
    void frame(const core::Event& event);

    display::Stage& stage_;
    std::weak_ptr<core::EventDispatcher*> stageAlive_;
    std::unique_ptr<ValidationQueue> validation_;
    std::unique_ptr<animation::Juggler> juggler_;
    std::unique_ptr<PopUpManager> popUps_;
    std::unique_ptr<FocusManager> focus_;
    core::ListenerId frameListener_ = 0;
};

}  // namespace tavorin::platform::ui
