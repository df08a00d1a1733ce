#pragma once

#include "interfaces/hud/Electrocardiogram.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::anatomy {
class SystemBase;
}
namespace tavorin::interfaces::stageui {
class StageActions;
}

namespace tavorin::interfaces::headless {

class HeadlessElectrocardiogram final : public hud::Electrocardiogram {
public:
    // Follows the beat of `circulatory`, when there is one.
    HeadlessElectrocardiogram(stageui::StageActions& stage, anatomy::SystemBase* circulatory);
    void SetCorrectLine() override;
    void Dispose() { links_.clear(); }

    bool Flat() const { return flat_; }
    // The speed of the strip's animation, 1 at 60 beats a minute.
    double TimeScale() const { return timeScale_; }

private:
    void onBeat(double systemRate);

    stageui::StageActions& stage_;
    platform::core::Subscriptions links_;
    bool flat_ = false;
    double timeScale_ = 1;
};

}  // namespace tavorin::interfaces::headless
