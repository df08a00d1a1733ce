#pragma once

#include <cstdint>

namespace tavorin::platform::animation {

// 0xRRGGBB colours as tweens and skeleton keys blend them.
class Rgb {
public:
    // Each channel from a to b by w, rounded and held within 0..255 (overshooting curves
    // would leave the range).
    static std::uint32_t mix(std::uint32_t a, std::uint32_t b, double w);
};

}  // namespace tavorin::platform::animation
