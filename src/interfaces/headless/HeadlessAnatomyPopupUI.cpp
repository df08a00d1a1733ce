/*
 * Links a popup's events to its view: the start of disappearing changes the alpha, while a
 * dismissal or a tap is passed on through report().
 */
#include "interfaces/headless/HeadlessAnatomyPopupUI.hpp"

#include "anatomy/SystemPopup.hpp"
#include "events/AnatomyPopupEvent.hpp"
#include "events/AnatomyPopupUIEvent.hpp"

namespace tavorin::interfaces::headless {

using events::AnatomyPopupEvent;
using events::AnatomyPopupUIEvent;

HeadlessAnatomyPopupUI::HeadlessAnatomyPopupUI(anatomy::SystemPopup& popup) : popup_(popup) {
    auto* events = dynamic_cast<platform::core::EventDispatcher*>(&popup);
    // A popup that dispatches no events gets no links, but Tap() still reports.
    if (events == nullptr) return;
    links_.listen(*events, AnatomyPopupEvent::POPUP_STARTDISAPPEAR,
                  [this](platform::core::Event&) { setAlpha(0.25f); });
    links_.listen(*events, AnatomyPopupEvent::POPUP_DISMISS, [this](platform::core::Event&) {
        // Unlinked before reporting, so a second dismissal from the popup is not reported again.
        links_.clear();
        report(AnatomyPopupUIEvent::POPUP_DISMISS);
    });
}

void HeadlessAnatomyPopupUI::Dispose() {
    links_.clear();
    AnatomyPopupUI::Dispose();
}

void HeadlessAnatomyPopupUI::Tap() { report(AnatomyPopupUIEvent::POPUP_CLICKED); }

void HeadlessAnatomyPopupUI::report(const std::string& type) {
    // The event is a local, so receivers may use it only during the dispatch.
    AnatomyPopupUIEvent event(type, this);
    dispatchEvent(event);
}

}  // namespace tavorin::interfaces::headless
