#include "interfaces/headless/HeadlessEndStagePanel.hpp"

#include "events/StageEvent.hpp"

namespace tavorin::interfaces::headless {

void HeadlessEndStagePanel::TapRetry() { finish(true); }

void HeadlessEndStagePanel::TapNext() { finish(false); }

void HeadlessEndStagePanel::TapMainMenu() { finish(false); }

void HeadlessEndStagePanel::finish(bool retry) {
    // One choice per panel: it takes no touch after the first.
    if (!touchable()) return;
    setTouchable(false);
    events::StageEvent event(events::StageEvent::STAGE_FINISH, retry ? std::any(std::string("Retry")) : std::any());
    dispatchEvent(event);
}

}  // namespace tavorin::interfaces::headless
