#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "interfaces/ThemeScaleRule.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/ui/DisplayListWatcher.hpp"
#include "platform/ui/TextFormat.hpp"
#include "platform/ui/ThemeTextures.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class Image;
class Stage;
class TextureAtlas;
}  // namespace tavorin::platform::display
namespace tavorin::platform::ui {
class Button;
class Callout;
class DefaultListItemRenderer;
class Header;
class Label;
class Panel;
class PickerList;
class Scale9Image;
class SimpleScrollBar;
class TextInput;
class ToggleSwitch;
}  // namespace tavorin::platform::ui

namespace tavorin::interfaces {

// The game's one visual theme, built once when the global assets are in and kept for the
// app's life. It fixes the density scale every screen multiplies its lengths by, publishes
// the named text formats screens read, the modal overlays and the nine-slice grids of the
// theme atlas, and gives every UI-kit control joining the stage the game's look, chosen by
// the control's class and style name.
//
// The published formats are shared, mutable records: a screen may set a format's size just
// before it builds its texts, and every later reader of that format gets that size. They are
// null until a theme has been built.
class MorbanaTheme : public platform::ui::DisplayListWatcher {
public:
    using TextFormatPtr = platform::ui::TextFormatPtr;
    using Rectangle = platform::display::Rectangle;

    static inline const std::string LABEL_CENTER = "Label_Center";
    static inline const std::string COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER = "morbana-picker-list-item-renderer";

    // Stretchable centres of the atlas's nine-slice skins, in pixels of the reference art;
    // the loaded atlas needs them times its factor (Get9ScaleGridOnScaleFactor).
    static constexpr Rectangle BUTTON_SCALE9_GRID{19, 10, 112, 48};
    static constexpr Rectangle ORANGEBUTTON_SCALE9_GRID{50, 36, 224, 54};
    static constexpr Rectangle GLOSSYBUTTON_SCALE9_GRID{30, 21, 122, 22};
    static constexpr Rectangle BUTTONTRACK_SCALE9_GRID{9, 9, 13, 22};
    static constexpr Rectangle PANELGREEN_9SCALE_GRID{17, 17, 358, 198};
    static constexpr Rectangle PANELGLOSSY_9SCALE_GRID{10, 10, 243, 243};
    static constexpr Rectangle PANELMESSAGE_9SCALE_GRID{23, 23, 196, 67};
    static constexpr Rectangle CALLOUTBACK_SCALE9_GRID{11, 11, 26, 26};
    // The part of the glossy button's drawing that its skin shows (its glow is left out).
    static constexpr Rectangle GLOSSYBUTTON_FRAME{18, 16, 173, 51};

    // Watches `stage` and styles every control that joins it. The scale follows the screen:
    // the raw density the device reports, the UI kit's density and tablet test, and the
    // stage's content scale factor. `textureAtlasScaleFactor` is the loaded atlas's size
    // relative to the reference art (0.8 high quality, 0.65 low).
    MorbanaTheme(std::shared_ptr<platform::display::TextureAtlas> texture, platform::display::Stage& stage,
                 bool scaleToDPI = true, double textureAtlasScaleFactor = 1);
    ~MorbanaTheme() override;

    double Scale() const { return scale; }
    double TeskScale() const { return teskScale; }
    int originalDPI() const { return _originalDPI; }
    bool scaleToDPI() const { return _scaleToDPI; }
    // One image of the atlas region "Background", shared by every stage.
    const std::shared_ptr<platform::display::Image>& BackgroundImage() const { return backgroundImage; }
    const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const { return textures_.atlas(); }

    // The grid with each of x, y, width and height times the factor, not rounded.
    static Rectangle Get9ScaleGridOnScaleFactor(const Rectangle& grid, double scaleFactor);

    // Each call makes a new 100 x 100 black quad that the pop-up manager stretches over the
    // stage behind a modal pop-up; even at alpha 0 it takes every touch.
    static std::shared_ptr<platform::display::DisplayObject> popUpOverlayFactory();          // alpha 0.6
    static std::shared_ptr<platform::display::DisplayObject> popUpVeryBackOverlayFactory();  // alpha 0.8
    static std::shared_ptr<platform::display::DisplayObject> popUpNoBackOverlayFactory();    // alpha 0

    // The published formats.
    static inline TextFormatPtr AnatomyPanelNameFormat;
    static inline TextFormatPtr BottomPanelBarTitleTextFormat;
    static inline TextFormatPtr BottomPanelBarTextTextFormat;
    static inline TextFormatPtr BottomPanelBarTextDigitalTextFormat;
    static inline TextFormatPtr VictimNameTextFormat;
    static inline TextFormatPtr OverPanelWhiteTitle;
    static inline TextFormatPtr HomeScreenDifficultyButtonTextFormat;
    static inline TextFormatPtr HomeScreenSmallTitleTextFormat;
    static inline TextFormatPtr HomeScreenInformationTextFormat;
    static inline TextFormatPtr HomeScreenStarTopTextFormat;
    static inline TextFormatPtr HomeScreenTitleTextFormat;
    static inline TextFormatPtr HomeScreenButtonTitleTextFormat;
    static inline TextFormatPtr HomeScreenButtonDescriptionTextFormat;
    static inline TextFormatPtr HomeScreenChainDigitalTextFormat;
    static inline TextFormatPtr QuorMapBottomPanelSystemTextFormat;
    static inline TextFormatPtr QuorMapSystemPercentTextFormat;
    static inline TextFormatPtr QuorMapQuorPointsTextFormat;
    static inline TextFormatPtr HealthConditionPanel_BottomPanel_Prerequise;
    static inline TextFormatPtr HealthConditionPanel_BottomPanel_PrerequiseTitle;
    static inline TextFormatPtr EndStagePanelMetalTitle;
    static inline TextFormatPtr EndStagePanelTitle;
    static inline TextFormatPtr EndStageTitle;
    static inline TextFormatPtr EndStageText;
    static inline TextFormatPtr ScorePanelTitle;
    static inline TextFormatPtr ScorePanelPoint;
    static inline TextFormatPtr ScorePanelDescription;
    static inline TextFormatPtr BestScorePanelText;
    static inline TextFormatPtr StageMessageTickerTextFormat;
    static inline TextFormatPtr OrangeButtonTextFormat;

protected:
    static constexpr std::uint32_t LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr std::uint32_t DARK_TEXT_COLOR = 0x1A1816;
    static constexpr std::uint32_t DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr std::uint32_t DARK_DISABLED_TEXT_COLOR = 0x383430;
    static constexpr std::uint32_t MODAL_OVERLAY_COLOR = 0x000000;
    static constexpr float MODAL_OVERLAY_ALPHA = 0.6f;

    void initialize();
    void pickerListInitializer(platform::ui::PickerList& list);
    void pickerListItemRendererInitializer(platform::ui::DefaultListItemRenderer& renderer);
    void calloutInitializer(platform::ui::Callout& callout);
    void scrollBarThumbInitializer(platform::ui::Button& thumb);
    void verticalScrollBarInitializer(platform::ui::SimpleScrollBar& scrollBar);
    void baseTextInputInitializer(platform::ui::TextInput& input);
    void textInputInitializer(platform::ui::TextInput& input);
    void baseButtonInitializer(platform::ui::Button& button);
    void nothingInitializer(platform::ui::Button& button);
    void buttonInitializer(platform::ui::Button& button);
    void toggleSwitchTrackInitializer(platform::ui::Button& track);
    void toggleSwitchInitializer(platform::ui::ToggleSwitch& toggle);
    void orangebuttonInitializer(platform::ui::Button& button);
    void orangebuttonSmallInitializer(platform::ui::Button& button);
    void glossybuttonInitializer(platform::ui::Button& button);
    void panelQuorMapInitializer(platform::ui::Panel& panel);
    void panelMessageInitializer(platform::ui::Panel& panel);
    void panelGreenInitializer(platform::ui::Panel& panel);
    void glossyPanelInitializer(platform::ui::Panel& panel);
    void labelInitializer(platform::ui::Label& label);
    void labelCenterInitializer(platform::ui::Label& label);
    void labelTutorialInitializer(platform::ui::Label& label);
    void headingLabelInitializer(platform::ui::Label& label);
    void headerInitializer(platform::ui::Header& header);

    // The formats the control styles give kit controls.
    TextFormatPtr headerTextFormat;
    TextFormatPtr lightUITextFormat;
    TextFormatPtr darkUIDisabledTextFormat;
    TextFormatPtr glossyButtonEnabledFormat;
    TextFormatPtr glossyButtonDisabledFormat;
    TextFormatPtr glossyButtonSmallEnabledFormat;
    TextFormatPtr glossyButtonSmallDisabledFormat;
    TextFormatPtr lightTextFormat;
    TextFormatPtr lightCenteredTextFormat;
    TextFormatPtr tutorialTextFormat;
    TextFormatPtr disabledTextFormat;
    TextFormatPtr largeLightTextFormat;
    TextFormatPtr largeDisabledTextFormat;

    double textureAtlasScaleFactor;
    bool _scaleToDPI;
    int _originalDPI = 0;
    double scale = 1;
    double teskScale = 1;
    std::shared_ptr<platform::display::Image> backgroundImage;

private:
    // A skin sliced from an atlas region: its grid in the atlas's own pixels.
    struct NineSlice {
        std::string region;
        Rectangle grid;
    };
    void createTextFormats();
    void registerStyles();
    void minimumSizes(platform::ui::Button& button);
    void orangeButton(platform::ui::Button& button, float width, float height, const TextFormatPtr& label,
                      const TextFormatPtr& disabledLabel, float labelOffsetY);
    void panel(platform::ui::Panel& panel, const NineSlice& background, float sidePadding, bool scrollPoliciesOff);
    void label(platform::ui::Label& label, const TextFormatPtr& format, const TextFormatPtr& disabled);
    NineSlice slice(const std::string& region, const Rectangle& referenceGrid) const;
    // Made at width x height stage units with its borders at textureScale.
    std::shared_ptr<platform::ui::Scale9Image> skin(const NineSlice& nine, float textureScale, float width, float height);
    std::shared_ptr<platform::ui::Scale9Image> glossySkin(const std::string& region, float width, float height);
    // A length of the reference layout on this screen.
    float scaled(double length) const { return static_cast<float>(length * scale); }

    platform::ui::ThemeTextures textures_;
    platform::display::Stage& stage_;
    bool tablet_ = false;
    NineSlice calloutBackground_;
};

}  // namespace tavorin::interfaces
