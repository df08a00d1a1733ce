/*
 * Runs frames as ordered phases and paces them. Each frame measures raw time since the last one,
 * limits it, and gives the same step to every phase, with timers fired between input and
 * animation. steps_ stays sorted by phase, so a new step goes behind those of its own phase.
 */
#include "platform/core/Loop.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tavorin::platform::core {

Loop::Loop(const TimeSource& raw) : raw_(raw), lastRaw_(raw.now()), timers_(engine_) {}

StepId Loop::addStep(FramePhase phase, FrameStep step) {
    const StepId id = nextStep_++;
    Step entry{id, phase, std::make_shared<FrameStep>(std::move(step))};
    // Stable: steps of one phase run in the order they were added.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), phase,
                               [](FramePhase p, const Step& s) { return p < s.phase; });
    steps_.insert(at, std::move(entry));
    return id;
}

void Loop::removeStep(StepId id) {
    std::erase_if(steps_, [id](const Step& s) { return s.id == id; });
}

void Loop::runPhase(FramePhase phase, Duration elapsed) {
    // Steps may add or remove steps while running. The copies share fn, so a step that removes
    // itself keeps its callable until it returns, and the check below skips one removed earlier in
    // the phase.
    std::vector<Step> snapshot;
    for (const auto& s : steps_)
        if (s.phase == phase) snapshot.push_back(s);
    for (const auto& s : snapshot) {
        const bool stillThere =
            std::any_of(steps_.begin(), steps_.end(), [&s](const Step& live) { return live.id == s.id; });
        if (stillThere) (*s.fn)(elapsed);
    }
}

void Loop::runFrame() {
    const TimePoint raw = raw_.now();
    Duration elapsed = std::max(Duration::zero(), raw - lastRaw_);
    lastRaw_ = raw;
    // With a limit of 100 ms, a 5 s stall moves the engine by 100 ms; the rest is dropped, as
    // lastRaw_ has already caught up.
    if (maxFrameStep_ > Duration::zero()) elapsed = std::min(elapsed, maxFrameStep_);
    const TimePoint target = engine_.now() + elapsed;

    // Input steps still read the engine time of the previous frame, as the clock has not yet moved
    // towards target.
    runPhase(FramePhase::Input, elapsed);
    timers_.fireUntil(target);
    runPhase(FramePhase::Animation, elapsed);
    runPhase(FramePhase::Frame, elapsed);
    runPhase(FramePhase::Render, elapsed);
    ++frames_;
}

void Loop::advance(Duration step, ManualTimeSource& raw) {
    raw.advance(step);
    runFrame();
}

void Loop::run() {
    running_ = true;
    auto next = std::chrono::steady_clock::now();
    while (running_) {
        runFrame();
        // Added to the deadline, not to the current time, so work counts towards the interval: at
        // 16,667 µs, a frame that took 5,000 sleeps about 11,667.
        next += frameInterval_;
        const auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // behind: don't try to catch up frames
    }
}

}  // namespace tavorin::platform::core
