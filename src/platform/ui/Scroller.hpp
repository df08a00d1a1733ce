#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/TweenHandle.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/Paddings.hpp"
#include "platform/ui/Size.hpp"

namespace tavorin::platform::display {
class Sprite;
}

namespace tavorin::platform::ui {

class SimpleScrollBar;
class WheelEvent;

// A view onto content larger than itself. The content (the view port) is clipped to the area
// inside the paddings and moved by the scroll positions, which never leave 0 .. maximum. The
// player drags it (a throw keeps it going and slows it down), turns the mouse wheel over it
// (it glides to the next step) or drags the thumb of its vertical scroll bar. With pages, every
// scroll ends on a page. Positions may also be set or animated by code. "scroll" is dispatched
// whenever a position changes.
class Scroller : public Control, public Paddings {
public:
    enum class ScrollPolicy { Auto, On, Off };
    static inline const std::string SCROLL = "scroll";

    Scroller();

    ScrollPolicy horizontalScrollPolicy() const { return h_.policy; }
    ScrollPolicy verticalScrollPolicy() const { return v_.policy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    void setVerticalScrollPolicy(ScrollPolicy policy);

    float horizontalScrollPosition() const { return h_.position; }
    float verticalScrollPosition() const { return v_.position; }
    // Stops any glide of that axis; the value is kept within the limits.
    void setHorizontalScrollPosition(float position);
    void setVerticalScrollPosition(float position);
    float maxHorizontalScrollPosition() const { return h_.max; }
    float maxVerticalScrollPosition() const { return v_.max; }
    // NaN leaves an axis where it is; a duration of zero jumps.
    void scrollToPosition(float horizontal, float vertical, core::Duration duration = core::Duration::zero());

    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool snap) { snapToPages_ = snap; }
    // Zero (the default) makes a page as long as the view.
    void setPageWidth(float width) { h_.pageSize = width; }
    void setPageHeight(float height) { v_.pageSize = height; }
    int horizontalPageIndex() const;
    int verticalPageIndex() const;
    // -1 leaves an axis where it is. Pages past the end stop at the limit.
    void scrollToPageIndex(int horizontal, int vertical, core::Duration duration = core::Duration::zero());
    void setSnapScrollPositionsToPixels(bool snap);

    void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
    void setClipContent(bool clip);
    void setThrowDuration(core::Duration duration) { throwDuration_ = duration; }
    SimpleScrollBar& verticalScrollBar() { return *bar_; }

    // The area inside the paddings, as laid out last.
    float viewWidth() const { return h_.view; }
    float viewHeight() const { return v_.view; }
    // True from the moment a touch starts dragging the content until it ends: the controls
    // under that touch must not treat its end as a tap.
    bool claimsTouch(int touchId) const { return dragging_ && touchId == touchId_; }
    bool isScrolling() const;

    void Dispose() override;

protected:
    void setViewPort(std::shared_ptr<Control> viewPort);
    Control* viewPort() const { return viewPort_.get(); }
    // Lists lay out only what is in view: they learn the view and positions here, before the
    // view port measures itself.
    virtual void prepareViewPort(float visibleWidth, float visibleHeight);
    void draw() override;
    void paddingsChanged() override { invalidate(INVALID_LAYOUT); }
    // Room that a subclass keeps for parts of its own above and below the view (a panel's
    // header and footer), outside the paddings; the measured width is at least chromeWidth.
    void setChrome(float top, float bottom, float width);

private:
    struct Axis {
        ScrollPolicy policy = ScrollPolicy::Auto;
        float position = 0;
        float max = 0;
        float view = 0;
        float pageSize = 0;
        float dragStart = 0;
        float target = 0;  // where a glide of this axis ends
        animation::TweenHandle glide;

        bool scrolls() const { return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && max > 0); }
        float page() const { return pageSize > 0 ? pageSize : view; }
    };
    struct Sample {
        core::TimePoint time;
        float h;
        float v;
    };

    void moveAxis(Axis& axis, float position);
    void glideTo(Axis& axis, float target, core::Duration duration);
    void sizeViewPort(Axis& axis, bool horizontal, float view);
    // Sizes, prepares and validates the view port for a view (NaN where not known); its size.
    Size layOutViewPort(float viewWidth, float viewHeight);
    float snapped(float position) const;
    void onTouch(const display::TouchEvent& event);
    void onWheel(WheelEvent& event);
    void release(core::TimePoint when);
    float throwTarget(const Axis& axis, float velocity) const;

    Axis h_;
    Axis v_;
    std::shared_ptr<display::Sprite> holder_;
    std::shared_ptr<Control> viewPort_;
    std::shared_ptr<display::DisplayObject> background_;
    std::shared_ptr<SimpleScrollBar> bar_;
    float chromeTop_ = 0, chromeBottom_ = 0, chromeWidth_ = 0;
    bool snapToPages_ = false;
    bool snapToPixels_ = false;
    bool clipContent_ = true;
    core::Duration throwDuration_ = core::Milliseconds(500);
    int touchId_ = -1;
    float touchStartX_ = 0, touchStartY_ = 0;
    bool dragging_ = false;
    bool laidOut_ = false;
    std::vector<Sample> samples_;
};

}  // namespace tavorin::platform::ui
