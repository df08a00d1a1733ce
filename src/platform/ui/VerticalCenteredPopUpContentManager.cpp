/*
 * Sizes a piece of content to the stage, shows it through the stage's pop-up manager and keeps it
 * centred as it resizes. Every way of closing, be it close(), a touch outside, removal from the
 * stage or destruction, ends in dismiss(), which acts only while content is held.
 */
#include "platform/ui/VerticalCenteredPopUpContentManager.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace tavorin::platform::ui {

// No "close" event is sent from here, since the manager is already being destroyed.
VerticalCenteredPopUpContentManager::~VerticalCenteredPopUpContentManager() { dismiss(false); }

void VerticalCenteredPopUpContentManager::setMargins(float top, float right, float bottom, float left) {
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    left_ = left;
}

void VerticalCenteredPopUpContentManager::place() {
    const display::Stage* st = content_ ? content_->stage() : nullptr;
    if (st == nullptr) return;
    auto* control = dynamic_cast<Control*>(content_.get());
    // Validating first makes the height read below the current one.
    if (control != nullptr) control->validate();
    const float height = content_->height();
    const float room = st->stageHeight() - top_ - bottom_;
    // On a stage 800 high with margins of 20, content 300 high stands at 20 + (760 - 300) / 2 =
    // 250. Content taller than the room starts at the top margin.
    content_->setPosition(left_, top_ + std::max(0.0f, (room - height) / 2));
}

void VerticalCenteredPopUpContentManager::open(std::shared_ptr<display::DisplayObject> content,
                                               display::DisplayObject& source) {
    if (isOpen() || !content) return;
    display::Stage* st = source.stage();
    if (st == nullptr) {
        core::Log::trace("VerticalCenteredPopUpContentManager", "the source is not on a stage; nothing is shown");
        return;
    }
    content_ = std::move(content);
    if (auto* control = dynamic_cast<Control*>(content_.get())) {
        control->setWidth(st->stageWidth() - left_ - right_);
        control->setMaxHeight(st->stageHeight() - top_ - bottom_);
        control->addEventListener(Control::RESIZE, [this](core::Event&) { place(); }, this);
    }
    // Taken off the stage by someone else (all pop-ups cleared): closed all the same.
    content_->addEventListener("removedFromStage", [this](core::Event& e) {
        if (e.target() == content_.get()) dismiss(true);
    }, this);
    PopUpManager::forStage(*st).addPopUp(content_, true, false);
    // place() needs the content's stage, so it comes after the pop-up is added.
    place();
    outside_.start(*content_, [this](bool began) {
        if (!began) close();
    });
    dispatchEventWith(OPEN);
}

void VerticalCenteredPopUpContentManager::close() { dismiss(true); }

void VerticalCenteredPopUpContentManager::dismiss(bool notify) {
    if (!content_) return;
    outside_.stop();
    // The member is emptied and the listeners are removed before the pop-up is, or the removal
    // would come back here through "removedFromStage". The local pointer keeps the content alive
    // meanwhile.
    const auto content = std::move(content_);
    content_.reset();
    content->removeEventListeners(this);
    if (display::Stage* st = content->stage()) PopUpManager::forStage(*st).removePopUp(*content);
    // isOpen() is already false here, so a listener can open the manager again.
    if (notify) dispatchEventWith(CLOSE);
}

}  // namespace tavorin::platform::ui
