#pragma once

#include "platform/ui/Align.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/Paddings.hpp"

namespace tavorin::platform::ui {

// Items one after the other along one axis with a gap, inside paddings; along the other axis
// each item is aligned (or stretched, with Justify). When the box is longer than the items,
// the row is aligned within it as a whole.
class LinearLayout : public Layout, public Paddings {
public:
    enum class Direction { Vertical, Horizontal };

    explicit LinearLayout(Direction direction) : direction_(direction) {}

    float gap() const { return gap_; }
    void setGap(float gap);
    HorizontalAlign horizontalAlign() const { return hAlign_; }
    VerticalAlign verticalAlign() const { return vAlign_; }
    void setHorizontalAlign(HorizontalAlign align);
    void setVerticalAlign(VerticalAlign align);

    Size layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) override;

protected:
    void paddingsChanged() override { changed(); }

private:
    Direction direction_;
    float gap_ = 0;
    HorizontalAlign hAlign_ = HorizontalAlign::Left;
    VerticalAlign vAlign_ = VerticalAlign::Top;
};

}  // namespace tavorin::platform::ui
