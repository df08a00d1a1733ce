#include "healthconditions/HealthConditionBase.hpp"


#include "anatomy/AnatomyEvent.hpp"
#include "clock/TimekeeperEvent.hpp"
#include "platform/core/Log.hpp"

namespace tavorin::healthconditions {

using anatomy::AnatomyEvent;
using anatomy::AnatomyParams;
using anatomy::AnatomyPoints;
using platform::core::Event;

HealthConditionBase::HealthConditionBase(clock::Regulator& regulator) : TimerBase(regulator) {
    tickListener_ = timer->addEventListener(clock::TimekeeperEvent::CHANGE, [this](Event&) { Ticks(); });
    // Added after TimerBase's own listener, so the timer state is cleared before the end is reported.
    completedListener_ = timer->addEventListener(clock::TimekeeperEvent::COMPLETED, [this](Event&) { Completed(); });
}

HealthConditionBase::~HealthConditionBase() { HealthConditionBase::Dispose(); }

void HealthConditionBase::StopCondition() {
    const auto alive = aliveToken();
    Stop();
    if (!alive.expired()) Completed();
}

void HealthConditionBase::Completed() {
    AnatomyEvent completed(AnatomyEvent::HEALTHCONDITION_COMPLETED);
    dispatchEvent(completed);
}

void HealthConditionBase::Ticks() {
    ++intervalCount;
    Update(incrementalAnatomyPoints);
}

void HealthConditionBase::RestoreTickCount(int savedTickCount) {
    restored_ = savedTickCount >= 0;
    intervalCount = restored_ ? savedTickCount : 0;
}

void HealthConditionBase::TakeRestoredProgress(const HealthConditionBase& original) {
    if (!original.restored_) return;
    restored_ = true;
    intervalCount = original.intervalCount;
}

void HealthConditionBase::SetInitialAnatomyPoints() {
    if (!restored_) Update(initialAnatomyPoints);
}

void HealthConditionBase::Update(const AnatomyPoints& anatomyPoint) {
    AnatomyParams params;
    params.anatomyPoints = anatomyPoint;
    params.condition = this;
    AnatomyEvent update(AnatomyEvent::HEALTHCONDITION_UPDATE, params);
    dispatchEvent(update);
}

void HealthConditionBase::Init() {
    const auto alive = aliveToken();
    // Only a damaged save holds a running condition with all its ticks done: it ends here instead
    // of ticking forever on a repeat count of 0.
    if (restored_ && repeatCount > 0 && intervalCount >= repeatCount) {
        platform::core::Log::trace("HealthCondition", "restored " + id + " had done all its ticks: it ends at once");
        Completed();
        return;
    }
    if (repeatCount >= 0 && timer) StartTimer();
    if (!alive.expired()) InitEvent();
}

void HealthConditionBase::StartTimer() {
    timer->setRealTimeValue();
    timer->setRealTimeTick();
    // The timer counts its own ticks from 0, so a restored condition gives it only those left.
    timer->repeatCount = restored_ && repeatCount > 0 ? repeatCount - intervalCount : repeatCount;
    timer->setTickFrequency(conditionUpdateInterval);
    timer->startTicking();
}

void HealthConditionBase::InitEvent() { platform::core::Log::trace("HealthCondition", "InitEvent of " + id); }

AnatomyPoints HealthConditionBase::GetCulmulativeAnatomyPoints(int length) const {
    const bool capped = repeatCount > 0;
    // Without a positive period the ticks that fit are not a finite number; a capped condition
    // still ticks its repeat count, an uncapped one is counted with none.
    double ticks = conditionUpdateInterval > 0 ? static_cast<double>(length) / conditionUpdateInterval
                                               : (capped ? repeatCount : 0);
    if (capped && ticks > repeatCount) ticks = repeatCount;
    AnatomyPoints total = initialAnatomyPoints;
    total.Circulatory += incrementalAnatomyPoints.Circulatory * ticks;
    total.Digestive += incrementalAnatomyPoints.Digestive * ticks;
    total.Immune += incrementalAnatomyPoints.Immune * ticks;
    total.Renal += incrementalAnatomyPoints.Renal * ticks;
    total.Muscular += incrementalAnatomyPoints.Muscular * ticks;
    total.Nervous += incrementalAnatomyPoints.Nervous * ticks;
    total.Respiratory += incrementalAnatomyPoints.Respiratory * ticks;
    total.Skeletal += incrementalAnatomyPoints.Skeletal * ticks;
    return total;
}

void HealthConditionBase::Dispose() {
    if (timer) {
        timer->removeEventListener(tickListener_);
        timer->removeEventListener(completedListener_);
    }
    healthConditionXml = pugi::xml_node();
    TimerBase::Dispose();
}

}  // namespace tavorin::healthconditions
