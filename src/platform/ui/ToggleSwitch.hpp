#pragma once

#include <memory>
#include <string>

#include "platform/animation/TweenHandle.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::display {
class Sprite;
}

namespace tavorin::platform::ui {

class Button;
class TextRenderer;

// An on/off switch: a thumb that slides along one track, with the "on" text shown on the
// uncovered part of the track at the left and the "off" text at the right. A tap toggles it, a
// drag moves the thumb and lets it settle on the nearer side; every change of state dispatches
// "change". Track and thumb are buttons the switch builds and names (StyleNames), so a theme
// styles them as parts.
class ToggleSwitch : public Control {
public:
    ToggleSwitch();

    bool isSelected() const { return selected_; }
    // With animate, the thumb slides over toggleDuration on the stage's animation clock.
    void setSelected(bool selected, bool animate = false);

    void setOnText(std::string text);
    void setOffText(std::string text);
    // The "off" text, and the "on" text where no format of its own is given.
    void setFontStyles(TextFormatPtr format);
    void setOnLabelFontStyles(TextFormatPtr format);
    void setDisabledFontStyles(TextFormatPtr format);
    void setToggleDuration(core::Duration duration) { toggleDuration_ = duration; }

    Button& onTrack() { return *track_; }
    Button& thumb() { return *thumb_; }

    void setEnabled(bool enabled) override;
    void Dispose() override;

protected:
    void draw() override;

private:
    void onTouch(const display::TouchEvent& event);
    void moveThumbTo(float position, bool animate);
    void setThumbPosition(float position);
    float thumbRange() const;

    std::shared_ptr<Button> track_;
    std::shared_ptr<Button> thumb_;
    std::shared_ptr<display::Sprite> onClip_;
    std::shared_ptr<display::Sprite> offClip_;
    std::shared_ptr<TextRenderer> onLabel_;
    std::shared_ptr<TextRenderer> offLabel_;
    TextFormatPtr fontStyles_;
    TextFormatPtr onFontStyles_;
    TextFormatPtr disabledFontStyles_;
    bool selected_ = false;
    float thumbPosition_ = 0;  // 0 at the left end, 1 at the right end
    core::Duration toggleDuration_ = core::Milliseconds(150);
    animation::TweenHandle slide_;
    int touchId_ = -1;
    float touchStartX_ = 0;
    float thumbStart_ = 0;
    bool dragging_ = false;
};

}  // namespace tavorin::platform::ui
