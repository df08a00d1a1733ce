#pragma once

#include <memory>

#include "platform/ui/Control.hpp"
#include "platform/ui/Paddings.hpp"

namespace tavorin::platform::ui {

class Button;

// A thin scroll bar: a thumb and no track. The thumb's length shows how much of the content
// is in view and its place where; dragging the thumb moves the value and dispatches "change".
// The thumb is a button the bar names as its part, so a theme styles it (or, by registering
// the part's name, leaves the skin the bar gives it alone).
class SimpleScrollBar : public Control, public Paddings {
public:
    enum class Direction { Vertical, Horizontal };

    SimpleScrollBar();

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    // The scrolled range and the length in view; the value is clamped into the range.
    void setRange(float minimum, float maximum, float page);
    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }
    float page() const { return page_; }
    float value() const { return value_; }
    // From the owner: no "change".
    void setValue(float value);

    Button& thumb() { return *thumb_; }

protected:
    void draw() override;
    void paddingsChanged() override { invalidate(INVALID_LAYOUT); }

private:
    void onTouch(const display::TouchEvent& event);
    float trackLength() const;
    float thumbLength() const;

    std::shared_ptr<Button> thumb_;
    Direction direction_ = Direction::Vertical;
    float minimum_ = 0, maximum_ = 0, page_ = 0, value_ = 0;
    int touchId_ = -1;
    float touchStart_ = 0;
    float valueStart_ = 0;
    float thumbNatural_ = 0;
};

}  // namespace tavorin::platform::ui
