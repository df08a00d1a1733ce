/*
 * Blends two packed colours channel by channel in double, where a falling channel cannot wrap:
 * 0x000000 to 0xFFFFFF at w 0.5 gives 127.5, rounded to 128, so 0x808080.
 */
#include "platform/animation/Rgb.hpp"

#include <algorithm>
#include <cmath>

namespace tavorin::platform::animation {

std::uint32_t Rgb::mix(std::uint32_t a, std::uint32_t b, double w) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double p = static_cast<double>((a >> shift) & 0xFFu);
        const double q = static_cast<double>((b >> shift) & 0xFFu);
        const double v = std::clamp(std::round(p + (q - p) * w), 0.0, 255.0);
        out |= static_cast<std::uint32_t>(v) << shift;
    }
    return out;
}

}  // namespace tavorin::platform::animation
