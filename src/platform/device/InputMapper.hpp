#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/device/InputAction.hpp"
#include "platform/device/LifecycleTracker.hpp"

union SDL_Event;

namespace tavorin::platform::device {

// Maps SDL's events to the runtime's: keys to the codes the game compares (Escape and the
// mouse's back button become the device back key, F11 toggles full screen), mouse and fingers to
// pointer phases, window changes to lifecycle notifications.
class InputMapper {
public:
    // windowWidth/Height are needed to turn a finger's normalised position into pixels.
    std::vector<InputAction> map(const SDL_Event& event, int windowWidth, int windowHeight);

    static std::uint32_t keyCodeFor(std::int32_t sdlKey);

private:
    void mapWindowEvent(const SDL_Event& event, std::vector<InputAction>& out);
    void mapKey(const SDL_Event& event, bool down, std::vector<InputAction>& out);
    void lifecycle(LifecycleTracker::Signal signal, std::vector<InputAction>& out);

    LifecycleTracker lifecycle_;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> our pointer id
    int nextFinger_ = 1;
};

}  // namespace tavorin::platform::device
