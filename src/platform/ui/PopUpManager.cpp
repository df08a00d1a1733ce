/*
 * Keeps the pop-ups of a stage in a vector whose order is their stacking order, the last one on
 * top. Adding puts an optional overlay and then the pop-up on the stage, and listens for its
 * removal. Leaving the layer goes through forget(), whether it starts with removePopUp() or with
 * the pop-up being taken off its parent elsewhere, so entry and overlay go together. A resize of
 * the stage fits the overlays and centres the pop-ups again.
 */
#include "platform/ui/PopUpManager.hpp"

#include <algorithm>

#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/StageServices.hpp"

namespace tavorin::platform::ui {

namespace {

// A function-local static is built on first use, so a theme can set it during static
// initialisation too. It is shared by the managers of all stages.
PopUpManager::OverlayFactory& overlayFactoryOfAll() {
    static PopUpManager::OverlayFactory factory;
    return factory;
}

}  // namespace

PopUpManager& PopUpManager::forStage(display::Stage& stage) { return StageServices::of(stage).popUps(); }

void PopUpManager::setOverlayFactory(OverlayFactory factory) { overlayFactoryOfAll() = std::move(factory); }

std::shared_ptr<display::DisplayObject> PopUpManager::makeDefaultOverlay() {
    auto quad = std::make_shared<display::Quad>(100, 100, 0x000000);
    quad->setAlpha(0);
    return quad;
}

PopUpManager::PopUpManager(display::Stage& stage) : stage_(stage), stageAlive_(stage.aliveToken()) {
    resizeListener_ = stage.addEventListener("resize", [this](core::Event&) { onStageResize(); });
}

PopUpManager::~PopUpManager() {
    // stage_ is a plain reference, so the token has to be checked before the stage is touched.
    if (stageAlive_.expired()) return;
    stage_.removeEventListener(resizeListener_);
    for (const auto& entry : entries_) entry.popUp->removeEventListeners(this);
}

void PopUpManager::fitOverlay(display::DisplayObject& overlay) {
    overlay.setPosition(0, 0);
    overlay.setWidth(stage_.stageWidth());
    overlay.setHeight(stage_.stageHeight());
}

void PopUpManager::addPopUp(std::shared_ptr<display::DisplayObject> popUp, bool isModal, bool isCentered,
                            OverlayFactory overlayFactory) {
    if (!popUp) return;
    // Adding a pop-up again moves it to the top with its new settings, and keeps it to one entry.
    if (isPopUp(*popUp)) removePopUp(*popUp);
    std::shared_ptr<display::DisplayObject> overlay;
    if (isModal) {
        // The call's own factory wins over the class-wide one; with neither, or when the chosen
        // one returns null, the default overlay is used, so a modal entry has an overlay.
        const OverlayFactory& factory = overlayFactory ? overlayFactory : overlayFactoryOfAll();
        overlay = factory ? factory() : makeDefaultOverlay();
        if (!overlay) overlay = makeDefaultOverlay();
        fitOverlay(*overlay);
        stage_.addChild(overlay);
    }
    entries_.push_back({popUp, overlay, isCentered});
    stage_.addChild(popUp);
    // The listeners hold a raw pointer: a shared one, stored in the pop-up's own listener, would
    // keep the pop-up alive for ever.
    display::DisplayObject* raw = popUp.get();
    popUp->addEventListener("removed", [this, raw](core::Event& e) {
        // An event whose target is another object, such as a child, must not end the entry.
        if (e.target() == raw) forget(raw);
    }, this);
    if (isCentered) {
        popUp->addEventListener(Control::RESIZE, [this, raw](core::Event&) { centerPopUp(*raw); }, this);
        centerPopUp(*popUp);
    }
}

void PopUpManager::forget(const display::DisplayObject* popUp) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
    if (it == entries_.end()) return;
    // The copy keeps pop-up and overlay alive past the erase. Erasing before the overlay is
    // removed means that a nested call no longer finds the entry.
    const Entry entry = *it;
    entries_.erase(it);
    entry.popUp->removeEventListeners(this);
    if (entry.overlay) entry.overlay->removeFromParent(true);
}

void PopUpManager::removePopUp(display::DisplayObject& popUp, bool dispose) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == &popUp; });
    if (it == entries_.end()) return;
    const auto keep = it->popUp;  // alive until it is off the stage
    // Forgetting first drops the "removed" listener, so the removal below does not come back here.
    forget(&popUp);
    keep->removeFromParent(dispose);
}

void PopUpManager::removeAllPopUps(bool dispose) {
    while (!entries_.empty()) removePopUp(*entries_.back().popUp, dispose);
}

bool PopUpManager::isPopUp(const display::DisplayObject& object) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == &object; });
}

// Walks from the top down and tests the object before the overlay, so a modal pop-up is not
// blocked by its own. With A plain, B modal and C plain, added in that order, C and B give true
// and A gives false.
bool PopUpManager::isTopLevelPopUp(const display::DisplayObject& object) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->popUp.get() == &object) return true;
        if (it->overlay) return false;
    }
    return false;
}

display::DisplayObject* PopUpManager::topModalPopUp() const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->overlay) return it->popUp.get();
    return nullptr;
}

void PopUpManager::centerPopUp(display::DisplayObject& popUp) {
    // Validated first so that the bounds below are those of the finished layout. On a stage 800
    // wide, a box at 50 that is 200 wide belongs at 300, so x grows by 250.
    if (auto* control = dynamic_cast<Control*>(&popUp)) control->validate();
    // Moved by how far its box is from the centred box, whatever its pivot and scale.
    const display::Rectangle box = popUp.getBounds(&stage_);
    popUp.setPosition(popUp.x() + (stage_.stageWidth() - box.width) / 2 - box.x,
                      popUp.y() + (stage_.stageHeight() - box.height) / 2 - box.y);
}

void PopUpManager::onStageResize() {
    for (const auto& entry : entries_) {
        if (entry.overlay) fitOverlay(*entry.overlay);
        if (entry.centered) centerPopUp(*entry.popUp);
    }
}

}  // namespace tavorin::platform::ui
