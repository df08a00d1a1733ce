#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Align.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/Paddings.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::ui {

class TextRenderer;

// A push button: a label and an optional icon over a skin of its state. A state without a skin
// of its own shows the default skin, so a theme gives only the states that look different.
// The button measures itself from its content and paddings, never smaller than its default
// skin was made or its minimum size; a touch that began on it and ends on it dispatches
// "triggered" (unless a scroller around it took the touch for a drag).
class Button : public Control, public Paddings {
public:
    enum class State { Up, Down, Hover, Disabled };
    static inline const std::string TRIGGERED = "triggered";

    explicit Button(std::string label = "");

    const std::string& label() const;
    void setLabel(std::string label);

    // The skin of every state that has none of its own.
    void setDefaultSkin(std::shared_ptr<display::DisplayObject> skin);
    void setSkinForState(State state, std::shared_ptr<display::DisplayObject> skin);
    // Forgets every skin: the button is drawn without a background.
    void clearSkins();
    display::DisplayObject* currentSkin() const { return shownSkin_.get(); }

    void setFontStyles(TextFormatPtr format);
    void setDisabledFontStyles(TextFormatPtr format);
    // A format for one state (a pressed list item, say); disabled falls back to the disabled
    // format, the others to the default one.
    void setFontStylesForState(State state, TextFormatPtr format);
    const TextFormatPtr& fontStyles() const { return fontStyles_; }

    void setIcon(std::shared_ptr<display::DisplayObject> icon);
    display::DisplayObject* icon() const { return icon_.get(); }
    void setIconPosition(RelativePosition position);

    // Between label and icon; infinity pushes the icon to the far edge.
    void setGap(float gap);
    float gap() const { return gap_; }
    void setHorizontalAlign(HorizontalAlign align);
    void setVerticalAlign(VerticalAlign align);
    void setLabelOffsetX(float offset);
    void setLabelOffsetY(float offset);

    State currentState() const;
    TextRenderer& labelRenderer() { return *text_; }

    void setEnabled(bool enabled) override;
    void Dispose() override;

protected:
    void draw() override;
    void paddingsChanged() override { invalidate(INVALID_LAYOUT); }
    // A completed press; the base dispatches "triggered".
    virtual void trigger();
    virtual std::shared_ptr<display::DisplayObject> skinFor(State state) const;
    virtual TextFormatPtr formatFor(State state) const;
    // Something at the side of the label, laid out like the icon (list items' accessory).
    void setSideItem(std::shared_ptr<display::DisplayObject> item, RelativePosition position, float gap);
    void setState(State state);

private:
    struct Part {
        display::DisplayObject* object;
        float width;
        float height;
        float gap;
        RelativePosition position;
    };

    void onTouch(const display::TouchEvent& event);
    bool isInside(float globalX, float globalY) const;
    bool claimedByScroller(int touchId) const;
    // Parts are drawn, never touched: touches go to the button itself. Skins come and go with
    // the state, and a touch whose target left the tree would never reach the button again.
    void showPart(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> part, int index);
    void layoutContent(const std::vector<Part>& parts, float labelWidth, float labelHeight);

    std::shared_ptr<TextRenderer> text_;
    std::shared_ptr<display::DisplayObject> defaultSkin_;
    std::map<State, std::shared_ptr<display::DisplayObject>> stateSkins_;
    std::shared_ptr<display::DisplayObject> shownSkin_;
    Size defaultSkinSize_;
    TextFormatPtr fontStyles_;
    TextFormatPtr disabledFontStyles_;
    std::map<State, TextFormatPtr> stateFormats_;
    std::shared_ptr<display::DisplayObject> icon_;
    RelativePosition iconPosition_ = RelativePosition::Left;
    std::shared_ptr<display::DisplayObject> sideItem_;
    RelativePosition sidePosition_ = RelativePosition::Right;
    float sideGap_ = 0;
    float gap_ = 0;
    HorizontalAlign hAlign_ = HorizontalAlign::Center;
    VerticalAlign vAlign_ = VerticalAlign::Middle;
    float labelOffsetX_ = 0;
    float labelOffsetY_ = 0;
    State state_ = State::Up;
    int touchId_ = -1;
};

}  // namespace tavorin::platform::ui
