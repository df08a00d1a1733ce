#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/ui/Size.hpp"

namespace tavorin::platform::display {
class TouchEvent;
struct Touch;
}  // namespace tavorin::platform::display

namespace tavorin::platform::ui {

// The base of every control: style names for the theme, an explicit or measured size with
// minimum and maximum, a touch area that may be larger than the control, an enabled state, and
// invalidation. A property change only marks what it touched; the control is drawn again once,
// in its validation: at the next frame of its stage (or sooner when someone asks for validate()).
// A change of content, format or skin also has the control around it measure again.
class Control : public display::DisplayObjectContainer {
public:
    // What a change touched, so that draw() redoes only that work.
    enum Flag : unsigned {
        INVALID_DATA = 1u << 0,
        INVALID_SIZE = 1u << 1,
        INVALID_STATE = 1u << 2,
        INVALID_STYLES = 1u << 3,
        INVALID_LAYOUT = 1u << 4,
        INVALID_SCROLL = 1u << 5,
        INVALID_SELECTED = 1u << 6,
        INVALID_SKIN = 1u << 7,
        INVALID_ALL = 0xFFu,
    };

    static inline const std::string RESIZE = "resize";
    static inline const std::string CHANGE = "change";

    Control();
    ~Control() override;

    // Style names that a theme chooses initializers by. Only the names present when the control
    // joins the display tree count; the theme styles a control once.
    const std::vector<std::string>& styleNames() const { return styleNames_; }
    void addStyleName(const std::string& name);
    void removeStyleName(std::string_view name);
    bool hasStyleName(std::string_view name) const;
    bool isStyled() const { return styled_; }
    void markStyled() { styled_ = true; }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    // Explicit size: what the owner asked for. NaN (the default) lets the control measure itself.
    void setWidth(float width) override;
    void setHeight(float height) override;
    void setSize(float width, float height);
    float explicitWidth() const { return explicitWidth_; }
    float explicitHeight() const { return explicitHeight_; }
    // The size the control has after its last validation (or the explicit size, once set).
    float actualWidth() const { return actualWidth_; }
    float actualHeight() const { return actualHeight_; }

    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    float maxWidth() const { return maxWidth_; }
    float maxHeight() const { return maxHeight_; }
    void setMinWidth(float v);
    void setMinHeight(float v);
    void setMaxWidth(float v);
    void setMaxHeight(float v);
    // The area that takes touches is never smaller than this, centred on the control.
    float minTouchWidth() const { return minTouchWidth_; }
    float minTouchHeight() const { return minTouchHeight_; }
    void setMinTouchWidth(float v) { minTouchWidth_ = v; }
    void setMinTouchHeight(float v) { minTouchHeight_ = v; }
    // Whether a touch on the control's own area (not only on its parts) is the control's.
    bool hitsOwnArea() const { return hitsOwnArea_; }
    void setHitsOwnArea(bool hits) { hitsOwnArea_ = hits; }

    void invalidate(unsigned flags = INVALID_ALL);
    // While draw() runs, the flags of that validation; otherwise those pending.
    bool isInvalid(unsigned flags = INVALID_ALL) const;
    // Draws now when something is pending; draws nothing otherwise.
    void validate();
    bool isInitialized() const { return initialized_; }

    // The room an object takes in a layout: a control's size once validated, another object's bounds.
    static Size sizeOf(display::DisplayObject& object);

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(display::Point local) override;
    void render(display::Painter& painter) override;

protected:
    // Runs once, before the first draw.
    virtual void initialize() {}
    // Commits the invalid properties, measures (saveMeasurements) and lays the parts out.
    virtual void draw() {}
    bool needsWidth() const { return std::isnan(explicitWidth_); }
    // True while draw() runs. Parts resized by their owner's draw report it; the owner, which
    // set those sizes itself, ignores such reports instead of drawing again.
    bool isValidating() const { return validating_; }
    bool needsHeight() const { return std::isnan(explicitHeight_); }
    // Takes a measured size where no explicit size is set, within minimum and maximum.
    // Dispatches "resize" and returns true when the actual size changed.
    bool saveMeasurements(float width, float height);
    // The control this one sits in, if any: the nearest ancestor that is a control.
    Control* parentControl() const;
    // Puts `next` in the place of the part in `slot` (a skin, an icon): at `index` among the
    // children, or on top for -1; nullptr only takes the old part off.
    void replacePart(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> next,
                     int index = -1);
    // Calls `handler` with the touch events that reach `object` (this control when null).
    void onTouches(std::function<void(const display::TouchEvent&)> handler, display::DisplayObject* object = nullptr);
    // The touch of that id among the event's touches, or nullptr.
    static const display::Touch* touchWithId(const display::TouchEvent& event, int id);

private:
    friend class ValidationQueue;

    void queueIfOnStage();
    float clampWidth(float w) const;
    float clampHeight(float h) const;

    std::vector<std::string> styleNames_;
    bool styled_ = false;
    bool enabled_ = true;
    float explicitWidth_ = std::numeric_limits<float>::quiet_NaN();
    float explicitHeight_ = std::numeric_limits<float>::quiet_NaN();
    float actualWidth_ = 0;
    float actualHeight_ = 0;
    float minWidth_ = 0;
    float minHeight_ = 0;
    float maxWidth_ = std::numeric_limits<float>::infinity();
    float maxHeight_ = std::numeric_limits<float>::infinity();
    float minTouchWidth_ = 0;
    float minTouchHeight_ = 0;
    unsigned flags_ = INVALID_ALL;
    unsigned drawing_ = 0;
    bool validating_ = false;
    bool initialized_ = false;
    bool queued_ = false;
    bool hitsOwnArea_ = true;
};

}  // namespace tavorin::platform::ui
