#include "clock/Timekeeper.hpp"

#include <limits>

#include "clock/Regulator.hpp"
#include "clock/TimekeeperEvent.hpp"
#include "clock/TimerEvent.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::clock {

namespace {
// A longer gap (the app was away, a frame stalled) counts as one regular period.
constexpr double LONGEST_COUNTED_GAP_MS = 500;
constexpr double STALLED_GAP_MS = 50;
}  // namespace

Timekeeper::Timekeeper(Regulator& regulator)
    : time_(std::numeric_limits<double>::quiet_NaN()),
      regulatorCache_(regulator.RealTimeMs()),
      regulator_(regulator),
      regulatorAlive_(regulator.aliveToken()) {
    regulatorLink_.listen(regulator, TimerEvent::TIMER, [this](platform::core::Event&) { onTimerEvent(); });
}

Timekeeper::~Timekeeper() { destroy(); }

void Timekeeper::destroy() { regulatorLink_.clear(); }

Regulator* Timekeeper::liveRegulator() const { return regulatorAlive_.expired() ? nullptr : &regulator_; }

void Timekeeper::setRealTimeValue() {
    if (Regulator* regulator = liveRegulator()) time_ = regulator->DateMs();
}

void Timekeeper::setRealTimeTick() {
    tickDuration_ = 1000;
    tickFrequency_ = 1000;
}

void Timekeeper::stopTicking() {
    isTicking_ = false;
    dispatchTimekeeperEvent(TimekeeperEvent::STOP, -1);
}

void Timekeeper::startTicking(bool resetRegulator) {
    isTicking_ = true;
    if (resetRegulator)
        if (Regulator* regulator = liveRegulator()) regulatorCache_ = regulator->RealTimeMs();
    dispatchTimekeeperEvent(TimekeeperEvent::START, -1);
}

void Timekeeper::onTimerEvent() {
    // Only called while the regulator dispatches, so it is alive.
    const int now = regulator_.RealTimeMs();
    double delta = static_cast<double>(now) - regulatorCache_;
    if (delta > LONGEST_COUNTED_GAP_MS) delta = STALLED_GAP_MS;
    delta *= regulator_.FastForwardRatio();
    if (isTicking_) regulatorAcc_ = utils::CutToInt(regulatorAcc_ + delta);
    // The mark moves before the tick: the tick's listeners may destroy this object.
    regulatorCache_ = now;
    if (regulatorAcc_ <= tickFrequency_) return;
    // At most one period per event, drained even while stopped: no tick is caught up.
    regulatorAcc_ -= tickFrequency_;
    if (isTicking_) setValue(time_ + tickDuration_);
}

void Timekeeper::setValue(double ms) {
    if (ms == time_) return;
    time_ = ms;
    const auto alive = aliveToken();
    if (repeatCount == 0 || tickCount_ < repeatCount) {
        ++tickCount_;
        dispatchTimekeeperEvent(TimekeeperEvent::CHANGE, time_);
        if (alive.expired()) return;
    }
    if (tickCount_ != repeatCount) return;
    stopTicking();
    if (alive.expired()) return;
    tickCount_ = 0;
    dispatchTimekeeperEvent(TimekeeperEvent::COMPLETED, time_);
}

void Timekeeper::dispatchTimekeeperEvent(const std::string& type, double time) {
    TimekeeperEvent event(type, time);
    dispatchEvent(event);
}

}  // namespace tavorin::clock
