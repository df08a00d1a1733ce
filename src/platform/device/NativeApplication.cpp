#include "platform/device/NativeApplication.hpp"

#include <SDL.h>

namespace tavorin::platform::device {

void NativeApplication::setSystemIdleMode(IdleMode mode) {
    idleMode_ = mode;
    // The screen saver is the desktop's way of letting the device sleep.
    if (mode == IdleMode::KeepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace tavorin::platform::device
