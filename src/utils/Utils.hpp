#pragma once

#include <cstdint>

#include "utils/RandomGenerator.hpp"

namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::utils {

// Small stateless helpers the screens and rules share.
class Utils {
public:
    // floor(r x (1 + high - low)) + low, r from the run's generator in [0, 1): for whole bounds
    // every whole number from low to high, both included, with equal chance.
    static double RandomNumber(RandomGenerator& random, double low = 0, double high = 1);
    // validateNum - range <= num <= validateNum + range.
    static bool InRange(double num, double validateNum, double range);
    // Both x coordinates come first.
    static double DistanceTwoPoints(double x1, double x2, double y1, double y2);
    // A colour between a and b: lerp 0 gives a, 1 gives b. Red and blue blend together,
    // green apart, in 32-bit arithmetic, with the weight int(256 x lerp); the top byte is 0.
    static int InterpolateColorsCompact(int a, int b, double lerp);
    // 100 x (valueInRange - bottomRange) / (topRange - bottomRange), not clamped.
    static double GetPercentWithinRange(double bottomRange, double topRange, double valueInRange);
    // The product of the horizontal scales of the object and of every ancestor up to the root.
    static double GetScaleValueOfObjectToStage(const platform::display::DisplayObject& object);
};

}  // namespace tavorin::utils
