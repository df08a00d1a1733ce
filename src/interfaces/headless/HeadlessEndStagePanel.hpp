/*
 * Holds the outcome of a stage and turns the first button tapped into one finish event. Retry
 * sends the text "Retry" with it and the other two buttons send no data; that first tap also
 * switches touch off.
 */
#pragma once

#include "interfaces/headless/HeadlessOverPanel.hpp"
#include "interfaces/hud/EndStagePanel.hpp"

namespace tavorin::healthconditions {
class HealthConditionBase;
}
namespace tavorin::score {
class GameScore;
}

namespace tavorin::interfaces::headless {

class HeadlessEndStagePanel final : public HeadlessOverPanel<hud::EndStagePanel> {
public:
    HeadlessEndStagePanel(bool userWon, const healthconditions::HealthConditionBase* causeOfDeath,
                          const score::GameScore* gameScore)
        : userWon_(userWon), causeOfDeath_(causeOfDeath), gameScore_(gameScore) {}

    bool UserWon() const { return userWon_; }
    const healthconditions::HealthConditionBase* CauseOfDeath() const { return causeOfDeath_; }
    const score::GameScore* Score() const { return gameScore_; }

    // The player's buttons.
    void TapRetry();
    void TapNext();
    void TapMainMenu();

private:
    void finish(bool retry);

    bool userWon_;
    // Not owned, and may be null, as may gameScore_; whoever reads them needs the objects to be
    // still alive.
    const healthconditions::HealthConditionBase* causeOfDeath_;
    const score::GameScore* gameScore_;
};

}  // namespace tavorin::interfaces::headless
