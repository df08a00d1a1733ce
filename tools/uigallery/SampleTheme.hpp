#pragma once

#include <memory>
#include <string>

#include "platform/ui/DisplayListWatcher.hpp"
#include "platform/ui/TextFormat.hpp"
#include "platform/ui/ThemeTextures.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class TextureAtlas;
}  // namespace tavorin::platform::display
namespace tavorin::platform::ui {
class Button;
class Callout;
class DefaultListItemRenderer;
class Header;
class Label;
class List;
class Panel;
class PickerList;
class SimpleScrollBar;
class TextInput;
class ToggleSwitch;
}  // namespace tavorin::platform::ui

namespace tavorin::tools::uigallery {

// A theme for the gallery and the toolkit's tests: a dark look with an orange accent over the
// sample skins, one baked font, every size given for scale 1 and multiplied by the scale. It
// styles every control and part the toolkit has, with the same kinds of styles the game's
// theme uses (a default and alternative styles by name, parts by their names), so the gallery
// shows what the toolkit can do for it.
class SampleTheme : public platform::ui::DisplayListWatcher {
public:
    static inline const std::string FONT = "GallerySans";
    static inline const std::string LABEL_CENTER = "center-label";
    static inline const std::string ACCENT_BUTTON = "accent-button";
    static inline const std::string SMALL_ACCENT_BUTTON = "small-accent-button";
    static inline const std::string PICKER_ITEM = "sample-picker-item";

    struct Options {
        float scale = 1;
        // Picker lists open in a callout on a tablet, centred on a phone.
        bool tablet = true;
    };

    SampleTheme(platform::display::DisplayObjectContainer& root, std::shared_ptr<platform::display::TextureAtlas> atlas,
                Options options);
    ~SampleTheme() override;

    float scale() const { return scale_; }
    bool tablet() const { return tablet_; }
    const platform::ui::TextFormatPtr& lightText() const { return light_; }
    const platform::ui::TextFormatPtr& headingText() const { return heading_; }
    const platform::ui::TextFormatPtr& buttonText() const { return buttonText_; }
    const platform::ui::TextFormatPtr& nameText() const { return name_; }
    // The overlay under modal pop-ups: black at 0.5.
    static std::shared_ptr<platform::display::DisplayObject> makeOverlay();

private:
    void registerStyles();
    std::shared_ptr<platform::display::DisplayObject> skin(const std::string& region, float width, float height);
    void baseButton(platform::ui::Button& button);
    void button(platform::ui::Button& button);
    void accentButton(platform::ui::Button& button, float width, float height, const platform::ui::TextFormatPtr& text);
    void label(platform::ui::Label& label, const platform::ui::TextFormatPtr& format);
    void toggleSwitch(platform::ui::ToggleSwitch& toggle);
    void track(platform::ui::Button& track);
    void pickerList(platform::ui::PickerList& picker);
    void pickerItem(platform::ui::DefaultListItemRenderer& item);
    void listItem(platform::ui::DefaultListItemRenderer& item);
    void list(platform::ui::List& list);
    void panel(platform::ui::Panel& panel);
    void header(platform::ui::Header& header);
    void scrollBar(platform::ui::SimpleScrollBar& bar);
    void textInput(platform::ui::TextInput& input);
    void callout(platform::ui::Callout& callout);

    platform::ui::ThemeTextures textures_;
    float scale_;
    bool tablet_;
    platform::ui::TextFormatPtr light_, lightCentered_, disabled_, heading_;
    platform::ui::TextFormatPtr buttonText_, buttonDisabled_, accentText_, accentSmallText_, accentDisabled_;
    platform::ui::TextFormatPtr large_, largePressed_, largeSelected_, name_, prompt_;
};

}  // namespace tavorin::tools::uigallery
