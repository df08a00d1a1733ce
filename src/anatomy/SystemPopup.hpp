#pragma once

namespace tavorin::anatomy {

// What a body system needs of a bonus popup placed on it. The popup itself (its level, score
// and game-time countdown) belongs to the stage's bonus popups, which implement this; the
// system only references it and, once it is taken off, stops and disposes it.
class SystemPopup {
public:
    virtual ~SystemPopup() = default;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;

protected:
    SystemPopup() = default;
    SystemPopup(const SystemPopup&) = default;
    SystemPopup& operator=(const SystemPopup&) = default;
};

}  // namespace tavorin::anatomy
