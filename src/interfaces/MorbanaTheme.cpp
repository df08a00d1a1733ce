/*
 * Builds the game's look in one pass and then hands it out control by control. Construction
 * measures the screen, derives the scale, fills the text formats, sets the pop-up overlay and
 * callout margins, and last registers one handler per control class or style name. Each handler
 * captures the theme and reads its scale, formats and textures when it runs, so the theme has to
 * exist for as long as handlers can be called. Skins take two separate factors: the atlas factor
 * turns reference grids into atlas pixels, and the screen scale turns layout lengths into stage
 * units.
 */
#include "interfaces/MorbanaTheme.hpp"

#include <limits>
#include <optional>
#include <utility>

#include "platform/device/Capabilities.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/CalloutPopUpContentManager.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/DeviceCapabilities.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/Scale9Image.hpp"
#include "platform/ui/SimpleScrollBar.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ToggleSwitch.hpp"
#include "platform/ui/VerticalCenteredPopUpContentManager.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::interfaces {

namespace ui = platform::ui;
using platform::display::HAlign;

namespace {

// The text format table picks its fonts from these names. The metal, bevel and blue ones are
// separate fonts with their look drawn in, which is why their rows use white as the colour.
const std::string kPrototype = "BM_Prototype";
const std::string kMetal = "BM_Prototype_Metal";
const std::string kBevel = "BM_Prototype_Bevel";
const std::string kRoboto = "BM_Roboto";
const std::string kDigital = "BM_Digital";
const std::string kDigitalBlue = "BM_Digital_Blue";

// Style names a control must carry to get the matching handler in registerStyles. Some are spelled
// like atlas regions, but the region names are separate literals in the initializers, so changing
// one does not change the other.
const std::string kTutorial = "Tutorial";
const std::string kOrangeButton = "OrangeButton";
const std::string kOrangeButtonSmall = "OrangeButtonSmall";
const std::string kGlossyButton = "GlossyButton";
const std::string kGlossyPanel = "GlossyPanel";

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The three overlay factories share this and differ only in alpha. Every call makes its own quad,
// so two open pop-ups never hold the same display object.
std::shared_ptr<platform::display::DisplayObject> Overlay(float alpha) {
    auto quad = std::make_shared<platform::display::Quad>(100, 100, 0x000000);
    quad->setAlpha(alpha);
    return quad;
}

}  // namespace

// All members are set before initialize runs in the body, because it reads the stage, the atlas
// factor and the DPI switch. The texture pointer has been moved from by then, so code here has to
// use textures_ instead.
MorbanaTheme::MorbanaTheme(std::shared_ptr<platform::display::TextureAtlas> texture, platform::display::Stage& stage,
                           bool scaleToDPI, double textureAtlasScaleFactor)
    : DisplayListWatcher(stage),
      textureAtlasScaleFactor(textureAtlasScaleFactor),
      _scaleToDPI(scaleToDPI),
      textures_(std::move(texture)),
      stage_(stage) {
    initialize();
}

// Takes back the overlay factory that initialize installed. The published static formats are left
// alone, so they keep pointing to this theme's records after it is gone.
MorbanaTheme::~MorbanaTheme() { ui::PopUpManager::setOverlayFactory(nullptr); }

// Position and size are scaled alike, so the grid keeps its place in the drawing. With the button
// grid {19, 10, 112, 48} and a factor of 0.8 the result is {15.2, 8, 89.6, 38.4}.
MorbanaTheme::Rectangle MorbanaTheme::Get9ScaleGridOnScaleFactor(const Rectangle& grid, double scaleFactor) {
    const auto f = static_cast<float>(scaleFactor);
    return {grid.x * f, grid.y * f, grid.width * f, grid.height * f};
}

std::shared_ptr<platform::display::DisplayObject> MorbanaTheme::popUpOverlayFactory() {
    return Overlay(MODAL_OVERLAY_ALPHA);
}

std::shared_ptr<platform::display::DisplayObject> MorbanaTheme::popUpVeryBackOverlayFactory() { return Overlay(0.8f); }

std::shared_ptr<platform::display::DisplayObject> MorbanaTheme::popUpNoBackOverlayFactory() { return Overlay(0); }

// The order matters: the scale comes first because formats and margins are multiplied by it, and
// the styles come last so that a handler finds the scale, the formats and the callout background
// ready. The screen is measured only here, so a later change of viewport or density does not alter
// the scale.
void MorbanaTheme::initialize() {
    ThemeScaleRule::Screen screen;
    screen.reportedDpi = platform::device::Capabilities::screenDpi();
    screen.toolkitDpi = ui::DeviceCapabilities::dpi();
    screen.contentScaleFactor = stage_.contentScaleFactor();
    // Kept in a member as well as in the screen record, because pickerListInitializer chooses its
    // kind of pop-up from it long after this method has returned.
    tablet_ = ui::DeviceCapabilities::isTablet(stage_.viewportWidth(), stage_.viewportHeight());
    screen.tablet = tablet_;
    // The rule gets all the measurements at once and returns the layout scale, the text scale and
    // the original DPI together, so the three values always belong to the same screen.
    const ThemeScaleRule rule = ThemeScaleRule::For(screen, _scaleToDPI);
    scale = rule.scale;
    teskScale = rule.teskScale;
    _originalDPI = rule.originalDPI;

    backgroundImage = std::make_shared<platform::display::Image>(textures_.texture("Background"));
    // Kit texts are bitmap-font text renderers, drawn in the common batch at fractional
    // positions, and the text input edits in the kit's own editor: the kit's defaults.
    createTextFormats();
    // A static function is passed, so the pop-up manager holds no pointer to this theme. Replacing
    // it with a member function or a capturing lambda would tie the manager to the theme's
    // lifetime.
    ui::PopUpManager::setOverlayFactory(&MorbanaTheme::popUpOverlayFactory);
    const float calloutMargin = scaled(16);
    ui::Callout::setStagePaddings(calloutMargin, calloutMargin, calloutMargin, calloutMargin);
    // Computed once and reused by the callout, the toggle switch track and the picker list outside
    // tablets, so these three share one region and one grid.
    calloutBackground_ = slice("Callout/CalloutBack", CALLOUTBACK_SCALE9_GRID);
    registerStyles();
}

void MorbanaTheme::createTextFormats() {
    // Sizes given times the scale keep their fraction unless they are rounded.
    const auto f = [this](double size) { return scaled(size); };
    // Rounds after scaling, not before: at a scale of 0.75 a size of 35 gives 26.25 and becomes
    // 26, while f would keep 26.25.
    const auto rounded = [this](double size) { return static_cast<float>(utils::NearestInt(size * scale)); };
    // The format field is the address of the pointer to fill, which lets published statics and the
    // theme's own members sit in one table. The font field refers to one of the constants above
    // instead of copying it.
    struct Row {
        TextFormatPtr* format;
        const std::string& font;
        float size;
        std::uint32_t color;
        std::optional<HAlign> align;
    };
    // The empty optional means that the row states no alignment, which is different from asking
    // for left.
    const std::optional<HAlign> none, left = HAlign::Left, center = HAlign::Center, right = HAlign::Right;
    // Sizes wrapped in f or rounded follow the screen scale; bare numbers such as 100 or 45 are
    // the same on every screen. A new format needs a row here, or its pointer stays null.
    const Row rows[] = {
        {&AnatomyPanelNameFormat, kPrototype, f(24), 0x7DD8DB, none},
        {&BottomPanelBarTitleTextFormat, kPrototype, 100, 0x7DD8DB, center},
        {&BottomPanelBarTextTextFormat, kPrototype, 100, 0x59F9FD, center},
        {&BottomPanelBarTextDigitalTextFormat, kDigitalBlue, f(40), 0xFFFFFF, right},
        {&VictimNameTextFormat, kPrototype, 36, 0x000000, center},
        {&OverPanelWhiteTitle, kPrototype, 100, 0xFFFFFF, none},
        {&HomeScreenDifficultyButtonTextFormat, kPrototype, 45, 0x000000, none},
        {&HomeScreenSmallTitleTextFormat, kPrototype, 45, 0x75F3FD, none},
        {&HomeScreenInformationTextFormat, kPrototype, f(40), 0xFFFFFF, none},
        {&HomeScreenStarTopTextFormat, kPrototype, 60, 0xFFFFFF, none},
        {&HomeScreenTitleTextFormat, kMetal, 45, 0xFFFFFF, none},
        {&HomeScreenButtonTitleTextFormat, kBevel, 150, 0xFFFFFF, none},
        {&HomeScreenButtonDescriptionTextFormat, kPrototype, f(30), 0x000000, none},
        {&HomeScreenChainDigitalTextFormat, kDigital, 50, 0xFFFFFF, center},
        {&QuorMapBottomPanelSystemTextFormat, kPrototype, 45, 0xFFFFFF, none},
        {&QuorMapSystemPercentTextFormat, kPrototype, f(60), 0xFFFFFF, none},
        {&QuorMapQuorPointsTextFormat, kDigital, 35, 0xFFFFFF, none},
        {&HealthConditionPanel_BottomPanel_Prerequise, kRoboto, f(25), 0xFF0000, none},
        {&HealthConditionPanel_BottomPanel_PrerequiseTitle, kRoboto, f(26), 0xFF0000, none},
        {&EndStagePanelMetalTitle, kMetal, 80, 0xFFFFFF, none},
        {&EndStagePanelTitle, kPrototype, 80, 0x57AFC9, none},
        {&EndStageTitle, kPrototype, rounded(35), 0xC8F9FB, none},
        {&EndStageText, kPrototype, rounded(35), 0xC8F9FB, none},
        {&ScorePanelTitle, kPrototype, 100, 0x57AFC9, left},
        {&ScorePanelPoint, kPrototype, 100, 0xC8F9FB, left},
        {&ScorePanelDescription, kPrototype, 100, 0xC8F9FB, center},
        {&BestScorePanelText, kPrototype, 100, 0xFFFFFF, center},
        {&StageMessageTickerTextFormat, kPrototype, f(27), 0xFFFFFF, none},
        {&OrangeButtonTextFormat, kPrototype, 100, 0xF76C11, none},

        {&headerTextFormat, kPrototype, rounded(32), LIGHT_TEXT_COLOR, none},
        {&lightUITextFormat, kPrototype, f(24), LIGHT_TEXT_COLOR, none},
        {&darkUIDisabledTextFormat, kPrototype, f(24), DARK_DISABLED_TEXT_COLOR, none},
        {&glossyButtonEnabledFormat, kPrototype, f(33), 0xF46410, center},
        {&glossyButtonDisabledFormat, kPrototype, f(33), 0xAFAFAF, center},
        {&glossyButtonSmallEnabledFormat, kPrototype, f(24), 0xF46410, center},
        {&glossyButtonSmallDisabledFormat, kPrototype, f(24), 0xAFAFAF, center},
        {&lightTextFormat, kRoboto, f(26), LIGHT_TEXT_COLOR, left},
        {&lightCenteredTextFormat, kRoboto, f(26), LIGHT_TEXT_COLOR, center},
        {&tutorialTextFormat, kRoboto, f(26), LIGHT_TEXT_COLOR, center},
        {&disabledTextFormat, kRoboto, f(26), DISABLED_TEXT_COLOR, none},
        {&largeLightTextFormat, kRoboto, f(30), LIGHT_TEXT_COLOR, none},
        {&largeDisabledTextFormat, kRoboto, f(30), DISABLED_TEXT_COLOR, none},
    };
    // Each pointer gets a new record; the old record is not edited. Building a second theme
    // therefore replaces the published formats, while code that kept an earlier pointer still
    // holds the earlier record.
    for (const Row& row : rows) *row.format = ui::TextFormat::make(row.font, row.size, row.color, row.align);
}

// Ties control classes and style names to the initializers below. The lambdas capture this and
// look up formats only when called, so a published format changed in the meantime affects controls
// styled afterwards.
void MorbanaTheme::registerStyles() {
    using ui::StyleNames;
    registerDefault<ui::Label>([this](ui::Label& l) { labelInitializer(l); });
    registerStyle<ui::Label>(kTutorial, [this](ui::Label& l) { labelTutorialInitializer(l); });
    registerStyle<ui::Label>(LABEL_CENTER, [this](ui::Label& l) { labelCenterInitializer(l); });
    registerStyle<ui::Label>(StyleNames::Label_Heading, [this](ui::Label& l) { headingLabelInitializer(l); });
    registerDefault<ui::Button>([this](ui::Button& b) { buttonInitializer(b); });
    registerStyle<ui::Button>(kGlossyButton, [this](ui::Button& b) { glossybuttonInitializer(b); });
    registerStyle<ui::Button>(kOrangeButton, [this](ui::Button& b) { orangebuttonInitializer(b); });
    registerStyle<ui::Button>(kOrangeButtonSmall, [this](ui::Button& b) { orangebuttonSmallInitializer(b); });
    registerStyle<ui::Button>(StyleNames::TOGGLE_SWITCH_ON_TRACK, [this](ui::Button& b) { toggleSwitchTrackInitializer(b); });
    // The switch's thumb is a button too and takes the ordinary button look; only its track has a
    // handler of its own.
    registerStyle<ui::Button>(StyleNames::TOGGLE_SWITCH_THUMB, [this](ui::Button& b) { buttonInitializer(b); });
    registerDefault<ui::ToggleSwitch>([this](ui::ToggleSwitch& t) { toggleSwitchInitializer(t); });
    registerStyle<ui::DefaultListItemRenderer>(COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER,
                                               [this](ui::DefaultListItemRenderer& r) { pickerListItemRendererInitializer(r); });
    registerDefault<ui::PickerList>([this](ui::PickerList& p) { pickerListInitializer(p); });
    // The simple scroll bar's thumb gets its skin from verticalScrollBarInitializer, through the
    // bar. This empty handler keeps the thumb from being given the look of a common button.
    registerStyle<ui::Button>(StyleNames::SIMPLE_SCROLL_BAR_THUMB, [this](ui::Button& b) { nothingInitializer(b); });
    registerStyle<ui::Panel>(kGlossyPanel, [this](ui::Panel& p) { glossyPanelInitializer(p); });
    registerDefault<ui::Panel>([this](ui::Panel& p) { panelGreenInitializer(p); });
    // The game's own panel classes (the health-conditions screen, the message ticker and
    // popup) register here once they are kit panels: panelQuorMapInitializer,
    // panelMessageInitializer and panelGreenInitializer are their styles.
    registerDefault<ui::Header>([this](ui::Header& h) { headerInitializer(h); });
    registerDefault<ui::TextInput>([this](ui::TextInput& t) { textInputInitializer(t); });
    registerStyle<ui::SimpleScrollBar>(StyleNames::SCROLLER_VERTICAL_SCROLL_BAR,
                                       [this](ui::SimpleScrollBar& b) { verticalScrollBarInitializer(b); });
    registerStyle<ui::Button>(StyleNames::SCROLL_BAR_THUMB, [this](ui::Button& b) { scrollBarThumbInitializer(b); });
    registerDefault<ui::Callout>([this](ui::Callout& c) { calloutInitializer(c); });
}

// Applies the atlas factor only. The screen scale is left to skin, so a slice can be stored and
// reused at different sizes.
MorbanaTheme::NineSlice MorbanaTheme::slice(const std::string& region, const Rectangle& referenceGrid) const {
    return {region, Get9ScaleGridOnScaleFactor(referenceGrid, textureAtlasScaleFactor)};
}

// The grid is in atlas pixels, textureScale sets how thick the unstretched borders show, and width
// and height are already scaled stage units. Callers have to apply scaled() to the lengths
// themselves.
std::shared_ptr<ui::Scale9Image> MorbanaTheme::skin(const NineSlice& nine, float textureScale, float width, float height) {
    return textures_.scale9(nine.region, nine.grid, textureScale, width, height);
}

// The glossy drawings carry a glow around the button: the skin shows only the frame inside it.
std::shared_ptr<ui::Scale9Image> MorbanaTheme::glossySkin(const std::string& region, float width, float height) {
    // The frame is cut out first, so the slice grid that follows is measured from the frame's
    // corner and not from the region's. In reference pixels the frame is 173 x 51 and the grid
    // ends at 152 x 43, which leaves borders of 21 at the right and 8 at the bottom.
    const platform::display::Texture framed =
        textures_.texture(region).subTexture(Get9ScaleGridOnScaleFactor(GLOSSYBUTTON_FRAME, textureAtlasScaleFactor));
    // Built directly and not through skin, because skin takes a region name and this texture is a
    // part of a region.
    auto image = std::make_shared<ui::Scale9Image>(
        framed, Get9ScaleGridOnScaleFactor(GLOSSYBUTTON_SCALE9_GRID, textureAtlasScaleFactor), static_cast<float>(scale));
    image->setSize(width, height);
    return image;
}

// Labels

void MorbanaTheme::label(ui::Label& l, const TextFormatPtr& format, const TextFormatPtr& disabled) {
    l.setFontStyles(format);
    l.setDisabledFontStyles(disabled);
}

void MorbanaTheme::labelInitializer(ui::Label& l) { label(l, lightTextFormat, disabledTextFormat); }

void MorbanaTheme::labelCenterInitializer(ui::Label& l) { label(l, lightCenteredTextFormat, disabledTextFormat); }

// The same format serves both states, so a disabled tutorial label looks like an enabled one.
// Headings work the same way.
void MorbanaTheme::labelTutorialInitializer(ui::Label& l) { label(l, tutorialTextFormat, tutorialTextFormat); }

void MorbanaTheme::headingLabelInitializer(ui::Label& l) { label(l, headerTextFormat, headerTextFormat); }

// Buttons

void MorbanaTheme::minimumSizes(ui::Button& b) {
    // The touch area is larger than the smallest drawn size, so small buttons stay easy to hit. At
    // a scale of 0.5 a button may be 30 units wide but still takes touches over 44.
    b.setMinWidth(scaled(60));
    b.setMinHeight(scaled(60));
    b.setMinTouchWidth(scaled(88));
    b.setMinTouchHeight(scaled(88));
}

void MorbanaTheme::baseButtonInitializer(ui::Button& b) {
    // Sets text, spacing and minimum sizes but no skin. It overwrites both label formats, so an
    // initializer that wants other formats has to set them after this call.
    b.setFontStyles(lightUITextFormat);
    b.setDisabledFontStyles(darkUIDisabledTextFormat);
    b.setPaddings(scaled(8), scaled(16), scaled(8), scaled(16));
    b.setGap(scaled(12));
    minimumSizes(b);
}

// Leaves the button exactly as it is; it exists so that a style name can be registered without any
// look.
void MorbanaTheme::nothingInitializer(ui::Button&) {}

void MorbanaTheme::buttonInitializer(ui::Button& b) {
    // Only a default skin is set, so up, down and disabled share one drawing and a disabled button
    // is told apart by its darker label.
    b.setDefaultSkin(skin(slice("ButtonUp", BUTTON_SCALE9_GRID), static_cast<float>(scale), scaled(90), scaled(60)));
    baseButtonInitializer(b);
}

// Width and height are reference lengths and are scaled here, whereas labelOffsetY is passed on
// unscaled.
void MorbanaTheme::orangeButton(ui::Button& b, float width, float height, const TextFormatPtr& label,
                                const TextFormatPtr& disabledLabel, float labelOffsetY) {
    // The orange skins are drawn large: their borders are shown at two thirds of the scale.
    const auto textureScale = static_cast<float>(scale / 1.5);
    // At a scale of 0.75 the 100 x 70 button is made 75 x 52.5, with its borders at 0.75 / 1.5 =
    // 0.5.
    const float w = scaled(width), h = scaled(height);
    b.setDefaultSkin(skin(slice("OrangeButtonUp", ORANGEBUTTON_SCALE9_GRID), textureScale, w, h));
    // Every state's skin has the same size, so pressing or disabling the button does not shift the
    // layout around it.
    b.setSkinForState(ui::Button::State::Down, skin(slice("OrangeButtonDown", ORANGEBUTTON_SCALE9_GRID), textureScale, w, h));
    b.setSkinForState(ui::Button::State::Disabled,
                      skin(slice("OrangeButtonDisable", ORANGEBUTTON_SCALE9_GRID), textureScale, w, h));
    b.setFontStyles(label);
    b.setDisabledFontStyles(disabledLabel);
    b.setLabelOffsetY(labelOffsetY);
    b.setPaddings(scaled(20), scaled(25), scaled(20), scaled(25));
    b.setGap(scaled(20));
    // The minimum of 60 x 60 reference units applies to the small variant too, although its skin
    // is made at 50 x 30.
    minimumSizes(b);
}

// One stage unit up, whatever the scale.
void MorbanaTheme::orangebuttonInitializer(ui::Button& b) {
    orangeButton(b, 100, 70, glossyButtonEnabledFormat, glossyButtonDisabledFormat, -1);
}

void MorbanaTheme::orangebuttonSmallInitializer(ui::Button& b) {
    orangeButton(b, 50, 30, glossyButtonSmallEnabledFormat, glossyButtonSmallDisabledFormat, 0);
}

void MorbanaTheme::glossybuttonInitializer(ui::Button& b) {
    const float w = scaled(60), h = scaled(40);
    b.setDefaultSkin(glossySkin("GlossyButton", w, h));
    b.setSkinForState(ui::Button::State::Disabled, glossySkin("GlossyButtonDisabled", w, h));
    // Has to come before the two format calls below: it sets the light label formats, which the
    // glossy ones then replace.
    baseButtonInitializer(b);
    b.setFontStyles(glossyButtonEnabledFormat);
    b.setDisabledFontStyles(glossyButtonDisabledFormat);
    b.setLabelOffsetY(-1);
}

// Toggle switch

void MorbanaTheme::toggleSwitchTrackInitializer(ui::Button& track) {
    const auto s = static_cast<float>(scale);
    // The track uses the callout background, at 140 x 60 reference units, and looks the same when
    // disabled. It sets no label formats, since the switch's texts are styled in
    // toggleSwitchInitializer.
    track.setDefaultSkin(skin(calloutBackground_, s, scaled(140), scaled(60)));
    track.setSkinForState(ui::Button::State::Disabled, skin(calloutBackground_, s, scaled(140), scaled(60)));
}

void MorbanaTheme::toggleSwitchInitializer(ui::ToggleSwitch& toggle) {
    // The kit's switch has one track under both sides already.
    toggle.setFontStyles(lightUITextFormat);
    toggle.setOnLabelFontStyles(lightUITextFormat);
}

// Picker list

void MorbanaTheme::pickerListInitializer(ui::PickerList& picker) {
    ui::List& list = picker.list();
    ui::VerticalLayout& layout = list.layout();
    layout.setVerticalAlign(ui::VerticalAlign::Bottom);
    layout.setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout.setGap(0);
    layout.setPadding(0);
    list.setUseVirtualLayout(true);
    list.setVerticalScrollPolicy(ui::Scroller::ScrollPolicy::On);
    // On a tablet the list opens in a callout, which calloutInitializer gives its background.
    // Otherwise it opens centred, and the list itself takes the same background and some padding.
    if (tablet_) {
        picker.setPopUpContentManager(std::make_shared<ui::CalloutPopUpContentManager>());
        list.setMinWidth(scaled(560));
        // With no gap and rows at least 88 high, 528 leaves room for at most six rows; longer
        // lists scroll.
        list.setMaxHeight(scaled(528));
    } else {
        auto centred = std::make_shared<ui::VerticalCenteredPopUpContentManager>();
        centred->setMargin(scaled(24));
        picker.setPopUpContentManager(centred);
        list.setBackgroundSkin(skin(calloutBackground_, static_cast<float>(scale), scaled(20), scaled(20)));
        list.setPadding(scaled(8));
    }
    // This name leads the rows to pickerListItemRendererInitializer through the entry in
    // registerStyles, so the two uses of the constant have to stay the same.
    picker.setCustomItemRendererStyleName(COMPONENT_NAME_PICKER_LIST_ITEM_RENDERER);
}

void MorbanaTheme::pickerListItemRendererInitializer(ui::DefaultListItemRenderer& r) {
    // Drops skins the renderer may already have, so the rows show the list's or the callout's
    // background.
    r.clearSkins();
    r.setFontStyles(largeLightTextFormat);
    // With no skins left, the greyed text is what shows that a row is pressed.
    r.setFontStylesForState(ui::Button::State::Down, largeDisabledTextFormat);
    r.setIcon(nullptr);
    r.setHorizontalAlign(ui::HorizontalAlign::Left);
    r.setPaddings(scaled(8), scaled(24), scaled(8), scaled(32));
    // The label is aligned left with icon and accessory to its right; the infinite gap takes up
    // the free width between them, so they sit at the row's far edge.
    r.setGap(kInfinity);
    r.setAccessoryGap(kInfinity);
    r.setIconPosition(ui::RelativePosition::Right);
    r.setAccessoryPosition(ui::RelativePosition::Right);
    r.setMinWidth(scaled(88));
    r.setMinHeight(scaled(88));
    // Equal to the minimum drawn size, unlike on buttons: the rows lie edge to edge, and a larger
    // touch area would reach into the neighbouring row.
    r.setMinTouchWidth(scaled(88));
    r.setMinTouchHeight(scaled(88));
}

// Text input

void MorbanaTheme::baseTextInputInitializer(ui::TextInput& input) {
    // Uses the same minimum and touch sizes as the buttons, so inputs and buttons line up in one
    // row.
    input.setMinWidth(scaled(60));
    input.setMinHeight(scaled(60));
    input.setMinTouchWidth(scaled(88));
    input.setMinTouchHeight(scaled(88));
    input.setGap(scaled(12));
    input.setPaddings(scaled(12), scaled(14), scaled(10), scaled(14));
}

void MorbanaTheme::textInputInitializer(ui::TextInput& input) {
    baseTextInputInitializer(input);
    // The editor keeps the size the patient-name format has now; the prompt follows the
    // shared record, later changes included.
    TextFormatPtr editor = VictimNameTextFormat->clone();
    // Set on the clone, so the published format keeps whatever alignment it has for its other
    // readers.
    editor->setAlign(HAlign::Center);
    input.setTextEditorFontStyles(editor);
    input.setPromptFontStyles(VictimNameTextFormat);
}

// Scroll bars

void MorbanaTheme::verticalScrollBarInitializer(ui::SimpleScrollBar& bar) {
    bar.setDirection(ui::SimpleScrollBar::Direction::Vertical);
    auto thumb = skin(slice("ScrollThumb", BUTTONTRACK_SCALE9_GRID), static_cast<float>(scale),
                      std::numeric_limits<float>::quiet_NaN(), scaled(10));
    // The skin goes straight to the bar's own thumb, whose style name is registered with the empty
    // handler, so nothing there replaces it.
    bar.thumb().setDefaultSkin(thumb);
    // The last argument hands back the bar's current left padding, so only the other three sides
    // change.
    bar.setPaddings(scaled(4), scaled(4), scaled(4), bar.paddingLeft());
}

void MorbanaTheme::scrollBarThumbInitializer(ui::Button& thumb) {
    thumb.setDefaultSkin(skin(slice("ScrollThumb", BUTTONTRACK_SCALE9_GRID), static_cast<float>(scale),
                              std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()));
}

// Panels and header

void MorbanaTheme::panel(ui::Panel& p, const NineSlice& background, float sidePadding, bool scrollPoliciesOff) {
    // NaN is passed for both lengths because the theme has no fixed size for a panel, unlike the
    // button skins, which are made at a given size.
    p.setBackgroundSkin(skin(background, static_cast<float>(scale), std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::quiet_NaN()));
    const float side = scaled(sidePadding);
    // No padding at the top; the sides and the bottom share one value, for example 10 units for a
    // sidePadding of 20 at a scale of 0.5.
    p.setPaddings(0, side, side, side);
    // Panels that ask for it lose scrolling in both directions; the others, such as the glossy
    // panel, keep the policies they came with.
    if (!scrollPoliciesOff) return;
    p.setHorizontalScrollPolicy(ui::Scroller::ScrollPolicy::Off);
    p.setVerticalScrollPolicy(ui::Scroller::ScrollPolicy::Off);
}

void MorbanaTheme::panelGreenInitializer(ui::Panel& p) { panel(p, slice("PanelGreen", PANELGREEN_9SCALE_GRID), 20, true); }

void MorbanaTheme::glossyPanelInitializer(ui::Panel& p) {
    panel(p, slice("GlossyPanel", PANELGLOSSY_9SCALE_GRID), 20, false);
}

void MorbanaTheme::panelMessageInitializer(ui::Panel& p) {
    panel(p, slice("MessagePanel", PANELMESSAGE_9SCALE_GRID), 22, true);
}

void MorbanaTheme::panelQuorMapInitializer(ui::Panel& p) {
    // The whole region is used as one plain image, not cut into nine slices, so there are no fixed
    // borders, and no padding is kept for them.
    p.setBackgroundSkin(textures_.image("QuorMapBackground"));
    p.setPaddings(0, 0, 0, 0);
}

void MorbanaTheme::headerInitializer(ui::Header& h) {
    h.setPaddings(scaled(14), scaled(22), scaled(14), scaled(22));
    h.setGap(scaled(22));
    h.setTitleGap(scaled(22));
    h.setFontStyles(headerTextFormat);
    // A title too long for one line wraps onto the next.
    h.setWordWrap(true);
}

// Callout

void MorbanaTheme::calloutInitializer(ui::Callout& c) {
    const auto s = static_cast<float>(scale);
    c.setBackgroundSkin(skin(calloutBackground_, s, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::quiet_NaN()));
    using P = ui::Callout::Position;
    // Each edge has its own drawing, so no arrow is rotated. The arrows are shown at the same
    // scale as the background's borders, which keeps the line widths equal where they meet.
    for (auto [edge, region] : {std::pair{P::Top, "Callout/ArrowTop"}, std::pair{P::Right, "Callout/ArrowRight"},
                                std::pair{P::Bottom, "Callout/ArrowBottom"}, std::pair{P::Left, "Callout/ArrowLeft"}})
        c.setArrowSkin(edge, textures_.image(region, s));
    // Negative, so the arrow overlaps the background's edge and no seam shows between them. The
    // overlap follows the atlas factor and not the screen scale: at 0.8 it is -3.2.
    const auto gap = static_cast<float>(-4 * textureAtlasScaleFactor);
    c.setArrowGap(P::Top, gap);
    c.setArrowGap(P::Bottom, gap);
    c.setPadding(scaled(18));
}

}  // namespace tavorin::interfaces
