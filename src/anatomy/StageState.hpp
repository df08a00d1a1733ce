#pragma once

#include <optional>

namespace tavorin::stages {
struct StageBalanceModifier;
}

namespace tavorin::anatomy {

// What the body model reads of the stage being played. The root answers it from its current
// stage; tests answer it themselves. With no stage current (between stages, in tests, during
// tear-down) a stage is not in recovery and has neither a cure meter nor a balance record.
class StageState {
public:
    virtual ~StageState() = default;
    // The lost run's recovery sequence has begun: dead systems take health again.
    virtual bool IsInRecovery() const = 0;
    // The cure meter's rounded percentage; nullopt while the stage has no cure meter yet.
    virtual std::optional<int> CureProgressPourcentage() const = 0;
    virtual const stages::StageBalanceModifier* BalanceModifier() const = 0;

protected:
    StageState() = default;
    StageState(const StageState&) = default;
    StageState& operator=(const StageState&) = default;
};

}  // namespace tavorin::anatomy
