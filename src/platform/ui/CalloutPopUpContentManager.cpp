/*
 * Opens content in a callout at its source and passes on the callout's closing as its own CLOSE,
 * by which time callout_ is already empty. The content is kept for reuse.
 */
#include "platform/ui/CalloutPopUpContentManager.hpp"

namespace tavorin::platform::ui {

CalloutPopUpContentManager::~CalloutPopUpContentManager() {
    // Unsubscribed first, so closing here dispatches no CLOSE from a half-destroyed manager.
    if (callout_) callout_->removeEventListeners(this);
    close();
}

void CalloutPopUpContentManager::open(std::shared_ptr<display::DisplayObject> content, display::DisplayObject& source) {
    if (isOpen()) return;
    callout_ = Callout::show(std::move(content), source, positions_);
    if (!callout_) return;
    callout_->setDisposeContent(false);
    callout_->addEventListener(Callout::CLOSE, [this](core::Event&) {
        callout_->removeEventListeners(this);
        callout_.reset();
        dispatchEventWith(CLOSE);
    }, this);
    dispatchEventWith(OPEN);
}

void CalloutPopUpContentManager::close() {
    if (callout_) callout_->close(true);
}

}  // namespace tavorin::platform::ui
