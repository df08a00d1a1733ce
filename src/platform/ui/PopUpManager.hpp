#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class Stage;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

// The pop-up layer of one stage: pop-ups lie above everything else, in the order they were
// added. A modal pop-up gets an overlay below it, stretched over the whole stage, which takes
// every touch, so nothing beneath can be touched until the pop-up goes. Centred pop-ups stay
// centred when they or the stage change size. A pop-up removed from its parent by anyone leaves
// the layer with its overlay.
class PopUpManager {
public:
    using OverlayFactory = std::function<std::shared_ptr<display::DisplayObject>()>;

    static PopUpManager& forStage(display::Stage& stage);
    // The overlay of modal pop-ups added without a factory of their own (class-wide; a theme
    // sets it). The toolkit's own is a black quad of alpha 0: it blocks without darkening.
    static void setOverlayFactory(OverlayFactory factory);
    static std::shared_ptr<display::DisplayObject> makeDefaultOverlay();

    explicit PopUpManager(display::Stage& stage);
    ~PopUpManager();
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    void addPopUp(std::shared_ptr<display::DisplayObject> popUp, bool isModal = true, bool isCentered = true,
                  OverlayFactory overlayFactory = {});
    void removePopUp(display::DisplayObject& popUp, bool dispose = false);
    void removeAllPopUps(bool dispose = false);
    bool isPopUp(const display::DisplayObject& object) const;
    // No modal pop-up above it.
    bool isTopLevelPopUp(const display::DisplayObject& object) const;
    // The top-most modal pop-up, or nullptr: keyboard focus stays inside it.
    display::DisplayObject* topModalPopUp() const;
    void centerPopUp(display::DisplayObject& popUp);
    int popUpCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::shared_ptr<display::DisplayObject> popUp;
        std::shared_ptr<display::DisplayObject> overlay;
        bool centered;
    };

    void forget(const display::DisplayObject* popUp);
    void fitOverlay(display::DisplayObject& overlay);
    void onStageResize();

    display::Stage& stage_;
    std::weak_ptr<core::EventDispatcher*> stageAlive_;
    std::vector<Entry> entries_;
    core::ListenerId resizeListener_ = 0;
};

}  // namespace tavorin::platform::ui
