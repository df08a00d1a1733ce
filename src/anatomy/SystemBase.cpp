/*
 * Runs a body system's beat, health and popups. The stage clock's start sets the timer ticking;
 * each tick reads the current health, sets the length of the next beat and announces it. A health
 * change therefore alters the rhythm only from the next tick on. Popups are listed, announced and
 * taken off here, but never owned.
 */
#include "anatomy/SystemBase.hpp"

#include <algorithm>
#include <utility>

#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/StageState.hpp"
#include "anatomy/SystemPopup.hpp"
#include "clock/GlobalClock.hpp"
#include "clock/GlobalClockEvent.hpp"
#include "clock/Regulator.hpp"
#include "clock/TimekeeperEvent.hpp"
#include "events/AnatomyPopupEvent.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::anatomy {

using events::AnatomyPopupEvent;
using platform::core::Event;

namespace {
constexpr double MS_PER_MINUTE = 60000;
}

SystemBase::SystemBase(std::string systemName, clock::Regulator& regulator, const StageState& stage)
    : TimerBase(regulator), systemName_(std::move(systemName)), stage_(stage) {
    timer->setRealTimeValue();
    timer->setRealTimeTick();
    // Rate() equals systemMinRate_ at full health, so this is 1000 ms until a derived constructor
    // calls UpdateRate.
    timer->setTickFrequency(utils::CutToInt(MS_PER_MINUTE / systemMinRate_));
    beatListener_ = timer->addEventListener(clock::TimekeeperEvent::CHANGE, [this](Event& e) { SystemTimerComplete(e); });
    // A system made after its clock has started would never beat; the stage builds the body first.
    if (clock::GlobalClock* stageClock = regulator.StageClock())
        clockStartLink_.listen(*stageClock, clock::GlobalClockEvent::CLOCK_START, [this](Event&) { StartListening(); });
}

SystemBase::~SystemBase() { SystemBase::Dispose(); }

void SystemBase::StartListening() {
    clockStartLink_.clear();
    if (timer) timer->startTicking();
}

void SystemBase::SetHealth(double value) {
    if (value <= 0) {
        isDead_ = true;
        health_ = 0;
    }
    // Recovery lets writes through but leaves the latch set. A value of -5 is then stored as -5,
    // until AnatomyHandler raises it to 0.
    if (isDead_ && !stage_.IsInRecovery()) return;
    health_ = value;
}

double SystemBase::Rate() const {
    // SetHealth lets values above 100 in; uncapped, a heart at 150 would get 180 - 1.2 * 150 = 0
    // beats and a division by zero.
    const double h = std::min(health_, 100.0);
    return systemMaxRate_ - (systemMaxRate_ - systemMinRate_) / 100 * h;
}

void SystemBase::UpdateRate(double minRate, double maxRate) {
    systemMinRate_ = minRate;
    systemMaxRate_ = maxRate;
    if (timer) timer->setTickFrequency(utils::CutToInt(MS_PER_MINUTE / Rate()));
}

void SystemBase::SystemTimerComplete(Event& e) {
    // The beat just reported was timed at the previous beat; this health times the next one.
    const double beat = MS_PER_MINUTE / Rate();
    // The timer gets whole milliseconds while the event keeps the fraction: a heart at health 90
    // has rate 72, so 833 here and 833.33 in systemRate.
    timer->setTickFrequency(utils::CutToInt(beat));
    AnatomyParams params;
    params.systemRate = beat;
    AnatomyEvent rate(AnatomyEvent::SYSTEM_RATE_UPDATE, params);
    dispatchEvent(rate);
    e.stopPropagation();
}

void SystemBase::AddPopup(SystemPopup* popup) {
    popupList_.push_back(popup);
    AnatomyPopupEvent created(AnatomyPopupEvent::POPUP_CREATED, popup);
    dispatchEvent(created);
}

void SystemBase::RemovePopup(SystemPopup* popup, bool clicked) {
    if (popup == nullptr) return;
    if (auto it = std::find(popupList_.begin(), popupList_.end(), popup); it != popupList_.end()) popupList_.erase(it);
    popup->Stop();
    // A click listener may destroy this system; the token then skips the second dispatch, while
    // the popup is still disposed through the local pointer.
    const auto alive = aliveToken();
    if (clicked) {
        AnatomyPopupEvent tapped(AnatomyPopupEvent::POPUP_CLICKED, popup, true);
        dispatchEvent(tapped);
    }
    if (!alive.expired()) {
        AnatomyPopupEvent dismissed(AnatomyPopupEvent::POPUP_DISMISS, popup, clicked);
        dispatchEvent(dismissed);
    }
    popup->Dispose();
}

// Popups are only forgotten, not disposed. Anatomy disposes a system before destroying it, so this
// runs twice, hence the check on timer.
void SystemBase::Dispose() {
    if (timer) timer->removeEventListener(beatListener_);
    popupList_.clear();
    clockStartLink_.clear();
    TimerBase::Dispose();
}

}  // namespace tavorin::anatomy
