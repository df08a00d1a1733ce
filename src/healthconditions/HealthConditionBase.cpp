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

void HealthConditionBase::SetInitialAnatomyPoints() { Update(initialAnatomyPoints); }

void HealthConditionBase::Update(const AnatomyPoints& anatomyPoint) {
    AnatomyParams params;
    params.anatomyPoints = anatomyPoint;
    params.condition = this;
    AnatomyEvent update(AnatomyEvent::HEALTHCONDITION_UPDATE, params);
    dispatchEvent(update);
}

void HealthConditionBase::Init() {
    const auto alive = aliveToken();
    if (repeatCount >= 0 && timer) {
        timer->setRealTimeValue();
        timer->setRealTimeTick();
        timer->repeatCount = repeatCount;
        timer->setTickFrequency(conditionUpdateInterval);
        timer->startTicking();
    }
    if (!alive.expired()) InitEvent();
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
