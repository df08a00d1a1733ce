#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ManualTimeSource.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/core/Timers.hpp"

namespace tavorin::platform::core {

// The frame, in this order: poll input, fire due timers and delayed calls, advance animation
// (tweens, skeletons), dispatch the frame event, render and present.
enum class FramePhase { Input = 0, Animation = 1, Frame = 2, Render = 3 };

using StepId = std::uint64_t;
using FrameStep = std::function<void(Duration elapsed)>;

// The one-thread main loop. It reads a raw time source only to measure how long a frame took;
// everything else reads the loop's own engine clock, which advances by those measured steps
// (clamped in the app so a stall does not replay minutes of timers) and which a test drives
// exactly with advance().
class Loop {
public:
    explicit Loop(const TimeSource& raw);

    // The engine clock every timer, tween and game clock reads.
    const TimeSource& clock() const { return engine_; }
    TimePoint now() const { return engine_.now(); }
    Timers& timers() { return timers_; }

    StepId addStep(FramePhase phase, FrameStep step);
    void removeStep(StepId id);

    // The longest step one frame may take on the engine clock; zero means no limit.
    void setMaxFrameStep(Duration max) { maxFrameStep_ = max; }
    void setFrameRate(int fps) { frameInterval_ = Duration(1'000'000 / (fps > 0 ? fps : 60)); }

    // One frame: whatever raw time passed since the last frame is the step.
    void runFrame();
    // Tests: moves a manual source on by `step` and runs one frame.
    void advance(Duration step, ManualTimeSource& raw);
    // The app: frames at the frame rate until quit().
    void run();
    void quit() { running_ = false; }
    bool running() const { return running_; }
    std::uint64_t frameCount() const { return frames_; }

private:
    struct Step {
        StepId id;
        FramePhase phase;
        std::shared_ptr<FrameStep> fn;
    };

    void runPhase(FramePhase phase, Duration elapsed);

    const TimeSource& raw_;
    TimePoint lastRaw_;
    ManualTimeSource engine_;
    Timers timers_;
    std::vector<Step> steps_;
    StepId nextStep_ = 1;
    Duration maxFrameStep_{0};
    Duration frameInterval_{16'667};
    bool running_ = false;
    std::uint64_t frames_ = 0;
};

}  // namespace tavorin::platform::core
