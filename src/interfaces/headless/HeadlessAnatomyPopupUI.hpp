#pragma once

#include "interfaces/anatomypopupui/AnatomyPopupUI.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::interfaces::headless {

class HeadlessAnatomyPopupUI final : public anatomypopupui::AnatomyPopupUI {
public:
    // Follows the popup's own events when it sends any.
    explicit HeadlessAnatomyPopupUI(anatomy::SystemPopup& popup);
    anatomy::SystemPopup& Popup() const override { return popup_; }
    void Dispose() override;

    // The player taps the popup.
    void Tap();

private:
    void report(const std::string& type);

    anatomy::SystemPopup& popup_;
    platform::core::Subscriptions links_;
};

}  // namespace tavorin::interfaces::headless
