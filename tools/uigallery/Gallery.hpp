#pragma once

#include <memory>
#include <vector>

namespace tavorin::platform::display {
class DisplayObject;
class Renderer;
class Sprite;
class Stage;
class TextureAtlas;
}  // namespace tavorin::platform::display
namespace tavorin::platform::ui {
class Button;
class Callout;
class Panel;
class PickerList;
class ScreenNavigator;
class ScreenSlidingStackTransitionManager;
class TextInput;
}  // namespace tavorin::platform::ui

namespace tavorin::tools::uigallery {

class SampleTheme;

// One screen with every control of the toolkit in its states, under the sample theme: labels,
// buttons (up, hover, down, disabled, alternative styles, with an icon), toggle switches, picker
// lists (one open in a callout), text inputs (prompt, Cyrillic, accents, and one focused with a
// selection in the modal pop-up over its overlay), a plain list, a panel whose content scrolls,
// a navigator in the middle of a slide and a callout. The states that need a player are acted out on a timeline of
// frames, so a headless run shows them all in its last frame.
class Gallery {
public:
    // The frame by which everything is in its state; a screenshot is taken after it.
    static constexpr int kSettledFrame = 40;

    // actOutPointer: hover one button and hold another down with synthetic touches (headless
    // runs; a person at the window does that with the mouse).
    Gallery(platform::display::Stage& stage, platform::display::Renderer& renderer, bool actOutPointer);
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    void Dispose();

private:
    void build();
    std::shared_ptr<platform::display::DisplayObject> labelsAndButtons();
    std::shared_ptr<platform::display::DisplayObject> switchesAndInputs();
    std::shared_ptr<platform::display::DisplayObject> pickersAndList();
    std::shared_ptr<platform::display::DisplayObject> panelAndNavigator();
    void onFrame();

    platform::display::Stage& stage_;
    bool actOutPointer_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::unique_ptr<SampleTheme> theme_;
    std::shared_ptr<platform::display::Sprite> root_;
    std::shared_ptr<platform::ui::Button> hovered_, pressed_, tipAnchor_;
    std::shared_ptr<platform::ui::PickerList> openPicker_;
    std::shared_ptr<platform::ui::TextInput> focused_;
    std::shared_ptr<platform::ui::Panel> scrolled_;
    std::shared_ptr<platform::ui::ScreenNavigator> navigator_;
    std::unique_ptr<platform::ui::ScreenSlidingStackTransitionManager> slides_;
    std::shared_ptr<platform::ui::Callout> tip_;
    int frame_ = 0;
};

}  // namespace tavorin::tools::uigallery
