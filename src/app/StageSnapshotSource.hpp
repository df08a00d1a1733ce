#pragma once

#include <vector>

#include "stages/GameEventSave.hpp"

namespace tavorin::anatomy {
class Anatomy;
}
namespace tavorin::healthconditions {
class HealthConditionBase;
}

namespace tavorin::app {

// What the saved state reads of the running stage to take the snapshot of a game in progress.
// The stage answers it; tests and benchmarks answer it themselves.
class StageSnapshotSource {
public:
    virtual ~StageSnapshotSource() = default;

    // The run has started and has its game events; a stage that is still loading is not saved.
    virtual bool HasGameEvents() const = 0;
    virtual bool IsInEmergencyRoom() const = 0;
    // The stage clock's tick count.
    virtual int ClockTickCount() const = 0;
    // The player's bank: the Quor Points in it and those spent so far.
    virtual int CreditsTotal() const = 0;
    virtual int SpentCredits() const = 0;
    // The cure meter's expected cure days and total.
    virtual double ExpectedCureDays() const = 0;
    virtual double CureTotal() const = 0;
    // One record per game event of the run's list, in list order, each filled from the event:
    // Id, CurrentTimeInDelay as CurrentTime, BaseDelay as Delay, IsActive as Activated, Executed,
    // TimerRepeatCount as RepeatCount.
    virtual std::vector<stages::GameEventSave> GameEvents() const = 0;
    virtual const anatomy::Anatomy& GetAnatomy() const = 0;
    // The condition manager's running conditions, the purchases that wait for the clock to run
    // again, and its history, each in the manager's order.
    virtual std::vector<const healthconditions::HealthConditionBase*> GetConditions() const = 0;
    virtual std::vector<const healthconditions::HealthConditionBase*> GetDelayedPurchases() const = 0;
    virtual std::vector<const healthconditions::HealthConditionBase*> GetConditionsHistory() const = 0;

protected:
    StageSnapshotSource() = default;
    StageSnapshotSource(const StageSnapshotSource&) = default;
    StageSnapshotSource& operator=(const StageSnapshotSource&) = default;
};

}  // namespace tavorin::app
