/*
 * Compares each signal with the remembered state and returns notifications only for what changed,
 * so a repeated signal gives an empty list.
 */
#include "platform/device/LifecycleTracker.hpp"

namespace tavorin::platform::device {

std::vector<std::string> LifecycleTracker::onSignal(Signal signal) {
    std::vector<std::string> out;
    // Closing is final: after "exiting" nothing more is reported.
    if (exiting_) return out;
    switch (signal) {
        case Signal::FocusLost:
            if (active_) out.push_back(DEACTIVATE);
            active_ = false;
            break;
        case Signal::Minimized:
            if (active_) out.push_back(DEACTIVATE);
            // If focus was lost before, only "suspend" is left to report here.
            if (!suspended_) out.push_back(SUSPEND);
            active_ = false;
            suspended_ = true;
            break;
        case Signal::FocusGained:
        case Signal::Restored:
        case Signal::Shown:
            if (!active_) out.push_back(ACTIVATE);
            active_ = true;
            suspended_ = false;
            break;
        case Signal::Close:
            out.push_back(EXITING);
            exiting_ = true;
            break;
    }
    return out;
}

}  // namespace tavorin::platform::device
