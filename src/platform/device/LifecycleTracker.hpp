#pragma once

#include <string>
#include <vector>

namespace tavorin::platform::device {

// Turns window state changes into the lifecycle notifications of a phone app: "deactivate" when
// the app stops being the one in front, "suspend" when it is put away altogether, "activate" when
// it comes back, "exiting" when it is closed. Each change is reported once, however many window
// events carry it (a restore is followed by a focus gain, for example).
class LifecycleTracker {
public:
    enum class Signal { FocusLost, FocusGained, Minimized, Restored, Shown, Close };

    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string SUSPEND = "suspend";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string EXITING = "exiting";

    std::vector<std::string> onSignal(Signal signal);
    bool active() const { return active_; }
    bool suspended() const { return suspended_; }

private:
    bool active_ = true;
    bool suspended_ = false;
    bool exiting_ = false;
};

}  // namespace tavorin::platform::device
