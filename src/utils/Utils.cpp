/*
 * Gathers arithmetic on numbers and colours, drawing into shapes and bitmaps, and operations that
 * rearrange the live display tree. The arithmetic and drawing helpers work on their arguments
 * alone. StartGlowItem and StopGlowItem are a pair joined by allOverItem: the first records an
 * item's parent, position and scale before lifting it to the stage, and the second looks the
 * record up by the item and undoes the move. ShowOverPanel scales a panel, hands it to the pop-up
 * manager and then positions it.
 */
#include "utils/Utils.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GlobalAsset.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "interfaces/hud/OverPanelBase.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::utils {

namespace {

void LineToAngle(platform::display::Graphics& g, double radius, double degrees) {
    const double radians = degrees * M_PI / 180;
    g.lineTo(static_cast<float>(radius * std::cos(radians)), static_cast<float>(radius * std::sin(radians)));
}

// The directions at which DrawPieChart adds a vertex between its two ends. Neighbouring ones are
// at most 90 degrees apart, so with vertices at twice the radius the straight edge between them
// stays at least 2 x cos 45 = 1.41 radii from the centre, outside the disc.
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
            // The + 0.5 takes each sample from the middle of its part of the cell, so none reaches
            // the cell's far edge, which for the last cell is the picture's edge. A 16 pixel row
            // cut to 2 gives the second cell left 8 and width 8: samples at 8.5 to 15.5, pixels 8
            // to 15.
            const auto p = source.pixel(static_cast<int>(left + (sx + 0.5) * width / samples),
                                        static_cast<int>(top + (sy + 0.5) * height / samples));
            r += p.r * p.a;
            g += p.g * p.a;
            b += p.b * p.a;
            a += p.a;
        }
    // A wholly transparent cell has no colour to average, and the division by a below would be by
    // zero.
    if (a == 0) return {};
    const auto channel = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
    // Colour is divided by the summed alpha, but alpha by the number of samples. A cell half
    // opaque red and half clear gives red 255 with alpha 127.5, rounded to 128, and not a darkened
    // red.
    return {channel(r / a), channel(g / a), channel(b / a), channel(a / (samples * samples))};
}

}  // namespace

double Utils::RandomNumber(RandomGenerator& random, double low, double high) {
    // For 1 to 6, a draw of 0.99 gives floor(5.94) + 1 = 6. As the draw stays below 1, the result
    // cannot reach 7.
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
    // Red and blue lie 16 bits apart, so one multiplication blends both without their products
    // meeting, and the mask drops the fraction of red that slides down between them. The two
    // weights sum to 256, which the shift by 8 divides out: blue 0 to 255 at lerp 0.5 gives 255 x
    // 128 >> 8 = 127.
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
    // Degrees are not wrapped here as they are in DrawPieChart: a sector across 0 needs an end
    // above 360, such as 300 to 420, since 300 to 60 adds no arc points.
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
    // One full turn in whole degrees, from just after the start up to the start itself, so an end
    // equal to the start is met only at the last step and the whole disc is walked.
    const int first = NearestInt(startDeg) + 1, last = NearestInt(startDeg + 360);
    for (int degree = first; degree <= last; ++degree) {
        // Brings steps past 360 back into the range of endDeg. From 300 to 60 the walk adds
        // corners at 315, 0 (step 360) and 45 (step 405), then meets the end at step 420.
        const double k = std::fmod(degree, 360);
        // The exact comparison works because both sides are whole numbers.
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
    // Kept as a fraction so that the cells cover the source without gaps: 10 pixels to 4 gives a
    // step of 2.5, and the last cell runs from 7.5 to 10.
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

namespace {

constexpr const char* kWhere = "utils/Utils.cpp";
using DisplayPtr = std::shared_ptr<platform::display::DisplayObject>;

// How much the item's parents scale it on the stage, each way.
platform::display::Point stageFactor(const platform::display::DisplayObject& item, platform::display::Stage& stage) {
    // Both boxes include the item's own scale, so their ratio leaves only what the ancestors add:
    // 50 wide in the parent and 100 on the stage gives 2. A side without length gives 1 instead of
    // a division by zero.
    const platform::display::Rectangle inParent = item.getBounds(item.parent());
    const platform::display::Rectangle onStage = item.getBounds(&stage);
    return {inParent.width > 0 ? onStage.width / inParent.width : 1,
            inParent.height > 0 ? onStage.height / inParent.height : 1};
}

// Moves the item onto the stage's top at the same place and size on the screen; `keepOwnScale`
// multiplies its own scale in (the over-item's way) instead of replacing it (the item's).
void lift(const DisplayPtr& item, platform::display::Stage& stage, bool keepOwnScale) {
    // Factor and position are both worked out before anything changes: the bounds depend on the
    // item's scale, and the old parent is lost once the stage adopts the item.
    const platform::display::Point factor = stageFactor(*item, stage);
    const platform::display::Point onStage = item->parent()->localToGlobal({item->x(), item->y()});
    item->setScaleX(keepOwnScale ? item->scaleX() * factor.x : factor.x);
    item->setScaleY(keepOwnScale ? item->scaleY() * factor.y : factor.y);
    item->setPosition(onStage.x, onStage.y);
    stage.addChild(item);
}

void putBack(const DisplayPtr& item, platform::display::DisplayObjectContainer* parent,
             const std::weak_ptr<platform::core::EventDispatcher*>& parentAlive, platform::display::Point pos,
             double scaleX, double scaleY) {
    item->setPosition(pos.x, pos.y);
    item->setScaleX(static_cast<float>(scaleX));
    item->setScaleY(static_cast<float>(scaleY));
    // The parent is held as a plain pointer, which may outlive its object, so the token is tested
    // before the pointer is used. With no parent to return to, the item is taken off the stage,
    // where it would otherwise stay on top.
    if (parent != nullptr && !parentAlive.expired()) {
        parent->addChild(item);
    } else {
        platform::core::Log::trace(kWhere, "the former parent of '" + item->name() + "' is gone; it is left off the screen");
        item->removeFromParent();
    }
}

}  // namespace

void Utils::StartGlowItem(platform::display::Renderer& renderer, const DisplayPtr& item, const DisplayPtr& overItem) {
    if (!item) return;
    platform::display::Stage* stage = item->stage();
    if (stage == nullptr) {
        platform::core::Log::trace(kWhere, "StartGlowItem: '" + item->name() + "' is not on the stage");
        return;
    }
    item->setTouchable(false);
    // This reference holds only while allOverItem keeps its elements in place, so nothing further
    // down may start or stop another glow.
    UtilOverItem& over = allOverItem.emplace_back(item, overItem);
    // All of this has to be noted before lift, which overwrites the item's parent, position and
    // scale.
    over.originalParent = item->parent();
    over.originalParentAlive = item->parent()->aliveToken();
    over.originalPos = {item->x(), item->y()};
    over.originalScaleX = item->scaleX();
    over.originalScaleY = item->scaleY();
    lift(item, *stage, false);
    // Lifted second, so it lands above the item. If it is not on this stage, overOriginalPos stays
    // empty, which tells StopGlowItem that there is nothing to put back.
    if (overItem && overItem->stage() == stage) {
        over.overOriginalParent = overItem->parent();
        over.overOriginalParentAlive = overItem->parent()->aliveToken();
        over.overOriginalPos = platform::display::Point{overItem->x(), overItem->y()};
        over.overOriginalScaleX = overItem->scaleX();
        over.overOriginalScaleY = overItem->scaleY();
        lift(overItem, *stage, true);
    }
    const interfaces::MorbanaTheme* theme = app::GlobalAsset::Theme();
    over.glow = std::make_shared<ItemGlow>(renderer, *item, ItemGlow::PULSE_BLUR * (theme ? theme->Scale() : 1));
}

void Utils::StopGlowItem(const DisplayPtr& item, const DisplayPtr& overItem) {
    if (!item) return;
    item->setTouchable(true);
    const auto found = std::find_if(allOverItem.begin(), allOverItem.end(),
                                    [&](const UtilOverItem& over) { return over.displayObject == item; });
    if (found == allOverItem.end()) return;
    // Moved out before the erase, which destroys the element and makes found invalid; the steps
    // below still need the parents, the scales and the glow.
    UtilOverItem over = std::move(*found);
    allOverItem.erase(found);
    // The item goes back first, so that when both share a parent the over-item is again drawn
    // above it.
    putBack(item, over.originalParent, over.originalParentAlive, over.originalPos, over.originalScaleX,
            over.originalScaleY);
    if (overItem && over.overOriginalPos)
        putBack(overItem, over.overOriginalParent, over.overOriginalParentAlive, *over.overOriginalPos,
                over.overOriginalScaleX, over.overOriginalScaleY);
    if (over.glow) over.glow->Dispose();
}

void Utils::ShowOverPanel(platform::display::Stage& stage, const std::shared_ptr<interfaces::hud::OverPanelBase>& overPanel,
                          double maxWidth, double maxHeight) {
    if (!overPanel) return;
    // The caller's limits can only shrink here: on a stage 800 x 600, a request for 1000 x 1000
    // becomes 800 x 510.
    maxWidth = std::min<double>(maxWidth, stage.stageWidth());
    maxHeight = std::min<double>(maxHeight, 0.85 * stage.stageHeight());
    // The smaller ratio makes both sides fit, and it may enlarge: a 400 x 300 panel within 800 x
    // 510 gets min(2, 1.7) = 1.7.
    if (overPanel->width() > 0 && overPanel->height() > 0)
        overPanel->setScale(static_cast<float>(std::min(maxWidth / overPanel->width(), maxHeight / overPanel->height())));
    else
        platform::core::Log::trace(kWhere, "ShowOverPanel: '" + overPanel->name() + "' has no size; it keeps its scale");
    platform::ui::PopUpManager::forStage(stage).addPopUp(overPanel, true, false,
                                                         &interfaces::MorbanaTheme::popUpVeryBackOverlayFactory);
    // Read back from the panel, because one without a size has kept the scale it came with.
    const double scale = overPanel->scaleX();
    const double top = stage.stageHeight() / 2 - overPanel->Height() * scale / 2.5;
    overPanel->setY(static_cast<float>(std::max(10.0, top)));
    overPanel->setX(static_cast<float>(stage.stageWidth() / 2 - overPanel->Width() * scale / 2));
}

}  // namespace tavorin::utils
