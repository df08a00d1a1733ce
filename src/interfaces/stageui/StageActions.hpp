#pragma once

#include <string>

namespace tavorin::clock {
class GlobalClock;
}

namespace tavorin::interfaces::stageui {

// What the in-stage interface asks of the stage it shows. The stage answers it; tests answer
// it themselves.
class StageActions {
public:
    virtual ~StageActions() = default;

    virtual void SetFastForward(bool activated) = 0;
    // Leaves the stage for `goTo` ("StartGame": back to the home screen).
    virtual void QuitStage(const std::string& goTo) = 0;
    // The run's clock; none once the stage is disposed.
    virtual clock::GlobalClock* GlobalClockStage() = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsInEmergencyRoom() const = 0;
    // Buys the condition of that id from the run's catalogue with the player's purse (the
    // condition manager's AddCondition with KillCredits); false when the purse is short.
    virtual bool BuyCondition(const std::string& conditionId) = 0;
    // Writes the run, the stage list and the settings to the local store.
    virtual void SaveState() = 0;

protected:
    StageActions() = default;
    StageActions(const StageActions&) = default;
    StageActions& operator=(const StageActions&) = default;
};

}  // namespace tavorin::interfaces::stageui
