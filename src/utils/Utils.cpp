#include "utils/Utils.hpp"

#include <cmath>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::utils {

double Utils::RandomNumber(RandomGenerator& random, double low, double high) {
    return std::floor(random.Next() * (1 + high - low)) + low;
}

bool Utils::InRange(double num, double validateNum, double range) {
    return validateNum - range <= num && num <= validateNum + range;
}

double Utils::DistanceTwoPoints(double x1, double x2, double y1, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

int Utils::InterpolateColorsCompact(int a, int b, double lerp) {
    // Unsigned, so that a weight outside 0..256 wraps as 32-bit integer arithmetic does.
    const auto w = static_cast<std::uint32_t>(CutToInt(256 * lerp));
    const auto ua = static_cast<std::uint32_t>(a), ub = static_cast<std::uint32_t>(b);
    const std::uint32_t redBlue = (((ua & 0xFF00FFu) * (256u - w) + (ub & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const std::uint32_t green = (((ua & 0xFF00u) * (256u - w) + (ub & 0xFF00u) * w) >> 8) & 0xFF00u;
    return static_cast<int>(redBlue | green);
}

double Utils::GetPercentWithinRange(double bottomRange, double topRange, double valueInRange) {
    return 100 * (valueInRange - bottomRange) / (topRange - bottomRange);
}

double Utils::GetScaleValueOfObjectToStage(const platform::display::DisplayObject& object) {
    double scale = 1;
    for (const platform::display::DisplayObject* at = &object; at != nullptr; at = at->parent()) scale *= at->scaleX();
    return scale;
}

}  // namespace tavorin::utils
