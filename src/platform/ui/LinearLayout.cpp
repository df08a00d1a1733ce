/*
 * Arranges items in a row or column with a single algorithm written for a main and a cross axis.
 * Layout first maps paddings, bounds and alignment onto those axes, then measures the items,
 * derives the box from their total, and finally positions them. Setters report a change so that
 * containers listening to the layout run it again.
 */
#include "platform/ui/LinearLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.hpp"
#include "platform/ui/Control.hpp"

namespace tavorin::platform::ui {

namespace {

// When the limits contradict each other the minimum wins: low 50 and high 30 give 50. Raising high
// also keeps std::clamp within its precondition that low is not above high.
float clampTo(float value, float low, float high) { return std::clamp(value, low, std::max(low, high)); }

// 0 at the start of the room, 0.5 in its middle, 1 at its end.
float factorOf(HorizontalAlign a) { return a == HorizontalAlign::Center ? 0.5f : a == HorizontalAlign::Right ? 1.0f : 0.0f; }
float factorOf(VerticalAlign a) { return a == VerticalAlign::Middle ? 0.5f : a == VerticalAlign::Bottom ? 1.0f : 0.0f; }

}  // namespace

void LinearLayout::setGap(float gap) {
    gap_ = gap;
    changed();
}

void LinearLayout::setHorizontalAlign(HorizontalAlign align) {
    hAlign_ = align;
    changed();
}

void LinearLayout::setVerticalAlign(VerticalAlign align) {
    vAlign_ = align;
    changed();
}

Size LinearLayout::layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) {
    const bool vertical = direction_ == Direction::Vertical;
    // Everything below is in terms of the main axis (the direction of the row) and the cross axis.
    const float mainStart = vertical ? paddingTop() : paddingLeft(), mainEnd = vertical ? paddingBottom() : paddingRight();
    const float crossStart = vertical ? paddingLeft() : paddingTop(), crossEnd = vertical ? paddingRight() : paddingBottom();
    const float explicitMain = vertical ? bounds.explicitHeight : bounds.explicitWidth;
    const float explicitCross = vertical ? bounds.explicitWidth : bounds.explicitHeight;
    const float minMain = vertical ? bounds.minHeight : bounds.minWidth, maxMain = vertical ? bounds.maxHeight : bounds.maxWidth;
    const float minCross = vertical ? bounds.minWidth : bounds.minHeight, maxCross = vertical ? bounds.maxWidth : bounds.maxHeight;
    const bool justify = vertical ? hAlign_ == HorizontalAlign::Justify : vAlign_ == VerticalAlign::Justify;
    const float crossFactor = vertical ? factorOf(hAlign_) : factorOf(vAlign_);
    const float mainFactor = vertical ? factorOf(vAlign_) : factorOf(hAlign_);
    auto mainOf = [vertical](Size s) { return vertical ? s.height : s.width; };
    auto crossOf = [vertical](Size s) { return vertical ? s.width : s.height; };
    auto stretch = [vertical](display::DisplayObject& item, float cross) {
        if (vertical)
            item.setWidth(cross);
        else
            item.setHeight(cross);
    };

    // With a known cross size, items are stretched before they are measured, because a new width
    // can change an item's height, as with wrapped text.
    if (justify && !std::isnan(explicitCross))
        for (auto* item : items) stretch(*item, std::max(0.0f, explicitCross - crossStart - crossEnd));
    std::vector<Size> sizes;
    float widest = 0;
    for (auto* item : items) {
        sizes.push_back(Control::sizeOf(*item));
        widest = std::max(widest, crossOf(sizes.back()));
    }
    if (justify && std::isnan(explicitCross)) {
        // Without a fixed cross size, items stretch to the widest one or to the room the minimum
        // grants. With a widest item of 80, paddings of 10 and 10 and a minimum of 120, the box is
        // 120 and the items get 100. A maximum of 60 would leave 40, but the outer max keeps them
        // at 80.
        const float cross = std::max(widest, clampTo(widest + crossStart + crossEnd, minCross, maxCross) - crossStart - crossEnd);
        for (std::size_t i = 0; i < items.size(); ++i) {
            stretch(*items[i], cross);
            // Measured again, since stretching across can alter the length along the main axis.
            sizes[i] = Control::sizeOf(*items[i]);
        }
        widest = cross;
    }
    float contentMain = mainStart + mainEnd;
    for (const Size& s : sizes) contentMain += mainOf(s);
    // Gaps lie only between items. The guard matters because size() - 1 is unsigned and would wrap
    // to a huge number for an empty list.
    if (!items.empty()) contentMain += gap_ * static_cast<float>(items.size() - 1);
    const float contentCross = crossStart + widest + crossEnd;
    // An explicit size is taken as it is; the minimum and maximum bound only a box that grows with
    // its content.
    const float boxMain = std::isnan(explicitMain) ? clampTo(contentMain, minMain, maxMain) : explicitMain;
    const float boxCross = std::isnan(explicitCross) ? clampTo(contentCross, minCross, maxCross) : explicitCross;

    const float innerCross = boxCross - crossStart - crossEnd;
    // Spare room shifts the whole row: a box of 300 with content of 200, centred, after a start
    // padding of 10 begins at 10 + 50 = 60. Content longer than the box starts at the padding,
    // whatever the alignment.
    float position = mainStart + mainFactor * std::max(0.0f, boxMain - contentMain);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Not limited to zero, so an oversized item overhangs according to its alignment: 120
        // centred in 100 starts 10 before the padding's edge.
        const float across = crossStart + crossFactor * (innerCross - crossOf(sizes[i]));
        if (vertical)
            items[i]->setPosition(across, position);
        else
            items[i]->setPosition(position, across);
        position += mainOf(sizes[i]) + gap_;
    }
    return vertical ? Size{boxCross, boxMain} : Size{boxMain, boxCross};
}

}  // namespace tavorin::platform::ui
