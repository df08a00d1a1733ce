#pragma once

namespace tavorin::interfaces::hud {

// The heartbeat strip under the system bars. It follows the circulatory system's beat
// ("system_rate_update": speed 1000 / systemRate x the clock's fast-forward ratio) and beeps
// once per beat while the patient is alive in the emergency room.
class Electrocardiogram {
public:
    virtual ~Electrocardiogram() = default;
    // The flat line once the patient is dead, else the beating line.
    virtual void SetCorrectLine() = 0;

protected:
    Electrocardiogram() = default;
    Electrocardiogram(const Electrocardiogram&) = default;
    Electrocardiogram& operator=(const Electrocardiogram&) = default;
};

}  // namespace tavorin::interfaces::hud
