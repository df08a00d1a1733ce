#pragma once

namespace tavorin::platform::ui {

// The screen density the UI controls scale by; the entry sets it before any control exists.
class DeviceCapabilities {
public:
    static double dpi() { return dpi_; }
    static void setDpi(double dpi) { dpi_ = dpi; }

private:
    static inline double dpi_ = 150;
};

}  // namespace tavorin::platform::ui
