#pragma once

#include <string>
#include <vector>

#include "clock/TimerBase.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::anatomy {

class StageState;
class SystemPopup;

// One body system: a health from 0 to 100, a death latch, a rate timer that beats (or breathes)
// faster as the health falls, and the bonus popups now placed on it. The rate timer starts with
// the stage clock's first "clock_start" and then follows the clock's pauses and resumes.
class SystemBase : public clock::TimerBase {
public:
    SystemBase(std::string systemName, clock::Regulator& regulator, const StageState& stage);
    ~SystemBase() override;

    // Referenced, not owned.
    const std::vector<SystemPopup*>& PopupList() const { return popupList_; }
    double Health() const { return health_; }
    // A value at or below 0 kills the system for good: it then stays at 0 whatever is set, until
    // the stage's recovery sequence lets every value through again. Nothing here clamps.
    void SetHealth(double value);
    const std::string& SystemName() const { return systemName_; }

    void AddPopup(SystemPopup* popup);
    // Takes the popup off (tapped or timed out), reports it, and stops and disposes it.
    void RemovePopup(SystemPopup* popup, bool clicked);
    void Dispose() override;

protected:
    void UpdateRate(double minRate, double maxRate);

private:
    void SystemTimerComplete(platform::core::Event& e);
    void StartListening();
    // Beats (or breaths) a minute at the current health.
    double Rate() const;

    std::string systemName_;
    double health_ = 100;
    bool isDead_ = false;
    double systemMinRate_ = 60;
    double systemMaxRate_ = 60;
    std::vector<SystemPopup*> popupList_;

    const StageState& stage_;
    platform::core::ListenerId beatListener_ = 0;
    platform::core::Subscriptions clockStartLink_;
};

}  // namespace tavorin::anatomy
