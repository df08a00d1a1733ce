/*
 * Mirrors one body system's popups as views that draw nothing, held in a map keyed by the popup's
 * address. The system's created and dismissed events add and remove views, while a tap or miss on
 * a view goes the other way, through takeOff to the system. The decay value is copied at each rate
 * update, so between updates it can lag behind the system's health.
 */
#include "interfaces/headless/HeadlessSystemBaseUI.hpp"

#include <algorithm>

#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/SystemBase.hpp"
#include "events/AnatomyPopupEvent.hpp"
#include "events/AnatomyPopupUIEvent.hpp"
#include "sounds/SoundManager.hpp"
#include "stages/StageAsset.hpp"

namespace tavorin::interfaces::headless {

using events::AnatomyPopupEvent;
using events::AnatomyPopupUIEvent;
using platform::core::Event;

namespace {

anatomy::SystemPopup* popupOf(Event& e) {
    const auto* event = dynamic_cast<const AnatomyPopupEvent*>(&e);
    return event != nullptr ? event->params : nullptr;
}

}  // namespace

HeadlessSystemBaseUI::HeadlessSystemBaseUI(anatomy::SystemBase& system) : system_(system) {
    setName(system.SystemName());
    links_.listen(system, AnatomyPopupEvent::POPUP_CREATED, [this](Event& e) {
        if (anatomy::SystemPopup* popup = popupOf(e)) addView(*popup);
    });
    // popupOf may yield null here; no view is ever stored under a null key, so removeView then
    // finds nothing and returns.
    links_.listen(system, AnatomyPopupEvent::POPUP_DISMISS, [this](Event& e) { removeView(popupOf(e)); });
    // Only the upper end is capped: a health of 130 is kept as 100, one of 40 as 40.
    links_.listen(system, anatomy::AnatomyEvent::SYSTEM_RATE_UPDATE,
                  [this](Event&) { decayHealth_ = std::min(100.0, system_.Health()); });
}

void HeadlessSystemBaseUI::Dispose() {
    // The links go first, so that no popup event of the system can change views_ while the loop
    // empties it. Each pass asks for begin() afresh because removeView erases that entry.
    links_.clear();
    while (!views_.empty()) removeView(views_.begin()->first);
    SystemBaseUI::Dispose();
}

HeadlessAnatomyPopupUI* HeadlessSystemBaseUI::ViewOf(const anatomy::SystemPopup& popup) const {
    const auto it = views_.find(&popup);
    return it == views_.end() ? nullptr : it->second.get();
}

void HeadlessSystemBaseUI::addView(anatomy::SystemPopup& popup) {
    auto view = std::make_shared<HeadlessAnatomyPopupUI>(popup);
    views_[&popup] = view;
    addChild(view);
    view->addEventListener(AnatomyPopupUIEvent::POPUP_CLICKED, [this, &popup](Event&) { takeOff(&popup, true); });
    view->addEventListener(AnatomyPopupUIEvent::POPUP_DISMISS, [this, &popup](Event&) { takeOff(&popup, false); });
}

void HeadlessSystemBaseUI::takeOff(anatomy::SystemPopup* popup, bool tapped) {
    sounds::SoundManager::getInstance().playSound(tapped ? stages::StageAsset::Sound_Popup_Click
                                                         : stages::StageAsset::Sound_Popup_Miss);
    // The system reports the popup dismissed, which takes its view away: nothing of the view
    // is touched after this.
    system_.RemovePopup(popup, tapped);
}

void HeadlessSystemBaseUI::removeView(const anatomy::SystemPopup* popup) {
    const auto it = views_.find(popup);
    if (it == views_.end()) return;
    // The local pointer keeps the view alive after its map entry is erased, until it has left its
    // parent and been disposed. With the entry already gone, a second removal of the same popup
    // finds nothing.
    const std::shared_ptr<HeadlessAnatomyPopupUI> view = std::move(it->second);
    views_.erase(it);
    view->removeFromParent();
    view->Dispose();
}

}  // namespace tavorin::interfaces::headless
