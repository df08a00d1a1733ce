#pragma once

#include <algorithm>

namespace tavorin::platform::ui {

// The screen density the UI controls scale by; the entry sets it before any control exists.
class DeviceCapabilities {
public:
    static double dpi() { return dpi_; }
    static void setDpi(double dpi) { dpi_ = dpi; }

    // The shortest side of a tablet, in inches: the smallest tablets have about 3.5, the largest
    // phones about 3.1.
    static constexpr double kTabletShortSideInches = 3.3;

    // A screen of this many pixels at the toolkit's density is a tablet's.
    static bool isTablet(double pixelWidth, double pixelHeight) {
        return dpi_ > 0 && std::min(pixelWidth, pixelHeight) / dpi_ >= kTabletShortSideInches;
    }

private:
    static inline double dpi_ = 150;
};

}  // namespace tavorin::platform::ui
