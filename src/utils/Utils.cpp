#include "utils/Utils.hpp"

#include <cmath>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Shape.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::utils {

namespace {

void LineToAngle(platform::display::Graphics& g, double radius, double degrees) {
    const double radians = degrees * M_PI / 180;
    g.lineTo(static_cast<float>(radius * std::cos(radians)), static_cast<float>(radius * std::sin(radians)));
}

bool IsPieCorner(double degrees) {
    for (double corner : {0.0, 45.0, 135.0, 180.0, 225.0, 315.0})
        if (degrees == corner) return true;
    return false;
}

// The mean of 8 x 8 samples over the source's cell from (left, top), its colours weighed by
// their alpha, so a transparent pixel lends no colour to its neighbours.
platform::display::Rgba MeanOfSamples(const platform::display::Bitmap& source, double left, double top, double width,
                                      double height) {
    constexpr int samples = 8;
    double r = 0, g = 0, b = 0, a = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
            const auto p = source.pixel(static_cast<int>(left + (sx + 0.5) * width / samples),
                                        static_cast<int>(top + (sy + 0.5) * height / samples));
            r += p.r * p.a;
            g += p.g * p.a;
            b += p.b * p.a;
            a += p.a;
        }
    if (a == 0) return {};
    const auto channel = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {channel(r / a), channel(g / a), channel(b / a), channel(a / (samples * samples))};
}

}  // namespace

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

void Utils::DrawWedge(platform::display::Shape& shape, double radius, double startDeg, double endDeg,
                      std::uint32_t color, double alpha) {
    auto& g = shape.graphics();
    g.beginFill(color, static_cast<float>(alpha));
    LineToAngle(g, radius, startDeg);
    for (int degree = CutToInt(startDeg); degree <= endDeg; ++degree) LineToAngle(g, radius, degree);
    g.lineTo(0, 0);
    g.endFill();
}

void Utils::DrawPieChart(platform::display::Shape& shape, double radius, double startDeg, double endDeg,
                         std::uint32_t color, double alpha) {
    const double reach = 2 * radius;
    startDeg = std::fmod(startDeg, 360);
    endDeg = std::fmod(endDeg, 360);
    auto& g = shape.graphics();
    g.beginFill(color, static_cast<float>(alpha));
    g.moveTo(0, 0);
    LineToAngle(g, reach, startDeg);
    const int first = NearestInt(startDeg) + 1, last = NearestInt(startDeg + 360);
    for (int degree = first; degree <= last; ++degree) {
        const double k = std::fmod(degree, 360);
        if (k == endDeg) {
            LineToAngle(g, reach, endDeg);
            g.lineTo(0, 0);
            break;
        }
        if (IsPieCorner(k)) LineToAngle(g, reach, k);
    }
    g.endFill();
}

platform::display::Bitmap Utils::DrawScaleBitmap(const platform::display::Bitmap& bitmapData, int thumbWidth,
                                                 int thumbHeight) {
    if (bitmapData.empty() || thumbWidth <= 0 || thumbHeight <= 0) {
        platform::core::Log::trace("utils/Utils.cpp DrawScaleBitmap",
                                   "nothing to scale: a " + std::to_string(bitmapData.width()) + " x " +
                                       std::to_string(bitmapData.height()) + " picture to " +
                                       std::to_string(thumbWidth) + " x " + std::to_string(thumbHeight));
        return {};
    }
    const double stepX = static_cast<double>(bitmapData.width()) / thumbWidth;
    const double stepY = static_cast<double>(bitmapData.height()) / thumbHeight;
    platform::display::Bitmap thumb(thumbWidth, thumbHeight);
    for (int y = 0; y < thumbHeight; ++y)
        for (int x = 0; x < thumbWidth; ++x) thumb.setPixel(x, y, MeanOfSamples(bitmapData, x * stepX, y * stepY, stepX, stepY));
    return thumb;
}

double Utils::GetScaleValueOfObjectToStage(const platform::display::DisplayObject& object) {
    double scale = 1;
    for (const platform::display::DisplayObject* at = &object; at != nullptr; at = at->parent()) scale *= at->scaleX();
    return scale;
}

}  // namespace tavorin::utils
