#pragma once

#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::device {

// The running application as the game sees it: lifecycle notifications ("activate",
// "deactivate", "suspend", "exiting"), key events before any screen gets them, keep-awake.
class NativeApplication : public core::EventDispatcher {
public:
    enum class IdleMode { Normal, KeepAwake };

    void setSystemIdleMode(IdleMode mode);
    IdleMode systemIdleMode() const { return idleMode_; }
    void setExecuteInBackground(bool value) { executeInBackground_ = value; }
    bool executeInBackground() const { return executeInBackground_; }

    // Asks the runtime to close the app at the end of the frame.
    void exit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

private:
    IdleMode idleMode_ = IdleMode::Normal;
    bool executeInBackground_ = true;
    bool exitRequested_ = false;
};

}  // namespace tavorin::platform::device
