#pragma once

namespace tavorin::clock {
class Regulator;
}

namespace tavorin::healthconditions {

class ConditionTextSource;

// What every condition object is made with: the game-time regulator its tick timer runs on and
// the texts it names itself with. Both outlive every stage, so conditions only refer to them.
struct HealthConditionContext {
    clock::Regulator& regulator;
    const ConditionTextSource& texts;
};

}  // namespace tavorin::healthconditions
