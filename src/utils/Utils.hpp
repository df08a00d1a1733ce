#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "utils/RandomGenerator.hpp"
#include "utils/UtilOverItem.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class Renderer;
class Shape;
class Stage;
}  // namespace tavorin::platform::display
namespace tavorin::interfaces::hud {
class OverPanelBase;
}

namespace tavorin::utils {

// Small stateless helpers the screens and rules share.
class Utils {
public:
    // The items StartGlowItem has lifted and StopGlowItem has not put back yet.
    static inline std::vector<UtilOverItem> allOverItem;

    // Points the player at an item: it stops taking touches, glows with a pulsing halo and is
    // lifted on top of the stage at the same place and size on the screen; `overItem` (drawn
    // over it, a hand or an arrow) is lifted above it likewise. The pulse starts at 10 x the
    // theme's scale. Nothing for a null item; only a log line for one off the stage.
    static void StartGlowItem(platform::display::Renderer& renderer,
                              const std::shared_ptr<platform::display::DisplayObject>& item,
                              const std::shared_ptr<platform::display::DisplayObject>& overItem = nullptr);
    // Ends the glow and puts both items back in their former parents (on top there), at their
    // former positions and scales. An item that was never lifted only takes touches again.
    static void StopGlowItem(const std::shared_ptr<platform::display::DisplayObject>& item,
                             const std::shared_ptr<platform::display::DisplayObject>& overItem = nullptr);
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
    // A filled sector of the shape's graphics about its (0, 0): from the centre out to
    // startDeg, along the arc in whole degrees to endDeg, and back. Degrees grow from +x
    // towards +y, clockwise on screen.
    static void DrawWedge(platform::display::Shape& shape, double radius, double startDeg, double endDeg,
                          std::uint32_t color, double alpha = 1);
    // The sector from startDeg clockwise to endDeg (each taken modulo 360; endDeg whole) as a
    // polygon reaching twice the radius, so that as a mask it shows exactly that sector of a
    // disc of the radius. An end equal to the start gives the whole disc.
    static void DrawPieChart(platform::display::Shape& shape, double radius, double startDeg, double endDeg,
                             std::uint32_t color, double alpha = 1);
    // A new picture of thumbWidth x thumbHeight pixels holding the source scaled to it, each
    // pixel the mean of 8 x 8 samples: smooth at any ratio. Empty for an empty source or size.
    static platform::display::Bitmap DrawScaleBitmap(const platform::display::Bitmap& bitmapData, int thumbWidth,
                                                     int thumbHeight);
    // Shows a modal over-panel in the stage's pop-up layer, over the darkest overlay, scaled
    // (the same both ways) to fit maxWidth x maxHeight, the stage's width and 0.85 of its
    // height; centred across and placed a little above the middle, never closer than 10 to the
    // top. A panel without a size keeps its scale, with a log line.
    static void ShowOverPanel(platform::display::Stage& stage, const std::shared_ptr<interfaces::hud::OverPanelBase>& overPanel,
                              double maxWidth, double maxHeight);
    // The product of the horizontal scales of the object and of every ancestor up to the root.
    static double GetScaleValueOfObjectToStage(const platform::display::DisplayObject& object);
};

}  // namespace tavorin::utils
