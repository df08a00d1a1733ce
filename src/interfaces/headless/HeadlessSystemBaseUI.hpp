#pragma once

#include <map>
#include <memory>

#include "interfaces/anatomyui/SystemBaseUI.hpp"
#include "interfaces/headless/HeadlessAnatomyPopupUI.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::interfaces::headless {

class HeadlessSystemBaseUI final : public anatomyui::SystemBaseUI {
public:
    explicit HeadlessSystemBaseUI(anatomy::SystemBase& system);
    anatomy::SystemBase& System() const override { return system_; }
    void Dispose() override;

    // The view of a popup now on the system, or none.
    HeadlessAnatomyPopupUI* ViewOf(const anatomy::SystemPopup& popup) const;
    // The health its decay shows: at most 100, as of the last beat.
    double DecayHealth() const { return decayHealth_; }

private:
    void addView(anatomy::SystemPopup& popup);
    void removeView(const anatomy::SystemPopup* popup);
    void takeOff(anatomy::SystemPopup* popup, bool tapped);

    anatomy::SystemBase& system_;
    std::map<const anatomy::SystemPopup*, std::shared_ptr<HeadlessAnatomyPopupUI>> views_;
    platform::core::Subscriptions links_;
    double decayHealth_ = 100;
};

}  // namespace tavorin::interfaces::headless
