/*
 * Gives toolkit controls their look: the constructor makes the text formats and registers styling
 * functions by control type and style name, and each function sets skins, fonts and spacing on the
 * control it is handed. Skins come from the atlas by region name, with grids from SampleSkins.
 * Measures are written in reference units and multiplied by the theme's scale. Most registered
 * functions capture this theme, so it has to be alive whenever one runs. The overlay factory and
 * the callouts' stage paddings are static settings outside the theme, and the destructor resets
 * only the factory.
 */
#include "uigallery/SampleTheme.hpp"

#include <cmath>
#include <limits>

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/CalloutPopUpContentManager.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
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
#include "uigallery/SampleSkins.hpp"

namespace tavorin::tools::uigallery {

namespace ui = platform::ui;
using platform::display::HAlign;

namespace {
constexpr std::uint32_t kLight = 0xE5E5E5, kDim = 0x7A8590, kAccent = 0xF2A65A, kDark = 0x2A1608;
// Used for gaps with no finite size, so it is passed without the scale factor.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A control never smaller than `least` and touched over at least `touch`, both square.
void sized(ui::Control& control, float least, float touch) {
    control.setMinWidth(least);
    control.setMinHeight(least);
    // The touch minimum may exceed the visible one: a button of 60 units still asks for 88 units
    // of touch area.
    control.setMinTouchWidth(touch);
    control.setMinTouchHeight(touch);
}
}  // namespace

// The formats are filled in before the styles are registered, so a styling function finds them set
// whenever it runs. They are shared pointers, and one format serves many controls.
SampleTheme::SampleTheme(platform::display::DisplayObjectContainer& root,
                         std::shared_ptr<platform::display::TextureAtlas> atlas, Options options)
    : DisplayListWatcher(root), textures_(std::move(atlas)), scale_(options.scale), tablet_(options.tablet) {
    const float s = scale_;
    light_ = ui::TextFormat::make(FONT, 26 * s, kLight, HAlign::Left);
    lightCentered_ = ui::TextFormat::make(FONT, 26 * s, kLight, HAlign::Center);
    disabled_ = ui::TextFormat::make(FONT, 26 * s, kDim);
    // Rounded to a whole size: at scale 0.7, 22.4 becomes 22, while the 26 unit formats stay at
    // 18.2.
    heading_ = ui::TextFormat::make(FONT, std::round(32 * s), kAccent);
    buttonText_ = ui::TextFormat::make(FONT, 24 * s, kLight);
    buttonDisabled_ = ui::TextFormat::make(FONT, 24 * s, kDim);
    // Dark text, because the accent skins are bright orange.
    accentText_ = ui::TextFormat::make(FONT, 30 * s, kDark, HAlign::Center);
    accentSmallText_ = ui::TextFormat::make(FONT, 22 * s, kDark, HAlign::Center);
    accentDisabled_ = ui::TextFormat::make(FONT, 30 * s, 0xAFAFAF, HAlign::Center);
    large_ = ui::TextFormat::make(FONT, 28 * s, kLight);
    largePressed_ = ui::TextFormat::make(FONT, 28 * s, kDim);
    largeSelected_ = ui::TextFormat::make(FONT, 28 * s, kAccent);
    name_ = ui::TextFormat::make(FONT, 28 * s, kLight, HAlign::Center);
    prompt_ = ui::TextFormat::make(FONT, 28 * s, kDim, HAlign::Center);
    ui::PopUpManager::setOverlayFactory(&SampleTheme::makeOverlay);
    ui::Callout::setStagePaddings(16 * s, 16 * s, 16 * s, 16 * s);
    registerStyles();
}

// The factory setting is static and would otherwise outlast this theme.
SampleTheme::~SampleTheme() { ui::PopUpManager::setOverlayFactory(nullptr); }

// Makes a new quad on each call, so pop-ups don't share one display object. Black at half alpha
// dims what lies behind.
std::shared_ptr<platform::display::DisplayObject> SampleTheme::makeOverlay() {
    auto quad = std::make_shared<platform::display::Quad>(100, 100, 0x000000);
    quad->setAlpha(0.5f);
    return quad;
}

// Applies the scale itself, so callers pass plain reference units: 90 x 60 becomes 45 x 30 at
// scale 0.5. A value already multiplied by the scale would be scaled twice.
std::shared_ptr<platform::display::DisplayObject> SampleTheme::skin(const std::string& region, float width, float height) {
    return textures_.scale9(region, SampleSkins::gridOf(region), scale_, width * scale_, height * scale_);
}

// A function registered under a style name stands in for its type's default, which is why the two
// empty functions matter: they keep the default away from controls that their owners set up. The
// formats are read from the members when a function runs, not when it is registered.
void SampleTheme::registerStyles() {
    registerDefault<ui::Label>([this](ui::Label& l) { label(l, light_); });
    registerStyle<ui::Label>(LABEL_CENTER, [this](ui::Label& l) { label(l, lightCentered_); });
    // Headings use the same format when disabled, so they don't dim as other labels do.
    registerStyle<ui::Label>(ui::StyleNames::Label_Heading, [this](ui::Label& l) {
        l.setFontStyles(heading_);
        l.setDisabledFontStyles(heading_);
    });
    registerDefault<ui::Button>([this](ui::Button& b) { button(b); });
    registerStyle<ui::Button>(ACCENT_BUTTON, [this](ui::Button& b) { accentButton(b, 100, 70, accentText_); });
    registerStyle<ui::Button>(SMALL_ACCENT_BUTTON, [this](ui::Button& b) { accentButton(b, 50, 30, accentSmallText_); });
    registerStyle<ui::Button>(ui::StyleNames::TOGGLE_SWITCH_ON_TRACK, [this](ui::Button& b) { track(b); });
    registerStyle<ui::Button>(ui::StyleNames::TOGGLE_SWITCH_THUMB, [this](ui::Button& b) { button(b); });
    // The scroll bar gives its thumb the skin; the default button style must not reach it.
    registerStyle<ui::Button>(ui::StyleNames::SIMPLE_SCROLL_BAR_THUMB, [](ui::Button&) {});
    registerDefault<ui::ToggleSwitch>([this](ui::ToggleSwitch& t) { toggleSwitch(t); });
    registerDefault<ui::DefaultListItemRenderer>([this](ui::DefaultListItemRenderer& r) { listItem(r); });
    // pickerList() gives its rows this same name; change one and the rows fall out of step with
    // their style.
    registerStyle<ui::DefaultListItemRenderer>(PICKER_ITEM, [this](ui::DefaultListItemRenderer& r) { pickerItem(r); });
    registerDefault<ui::PickerList>([this](ui::PickerList& p) { pickerList(p); });
    registerDefault<ui::List>([this](ui::List& l) { list(l); });
    // The picker sets up its own list: the plain list style must not undo that.
    registerStyle<ui::List>(ui::StyleNames::PICKER_LIST_LIST, [](ui::List&) {});
    registerDefault<ui::Panel>([this](ui::Panel& p) { panel(p); });
    registerDefault<ui::Header>([this](ui::Header& h) { header(h); });
    registerDefault<ui::TextInput>([this](ui::TextInput& t) { textInput(t); });
    // Registered for the vertical bar's name alone, which lets scrollBar() fix the direction.
    registerStyle<ui::SimpleScrollBar>(ui::StyleNames::SCROLLER_VERTICAL_SCROLL_BAR,
                                       [this](ui::SimpleScrollBar& b) { scrollBar(b); });
    registerDefault<ui::Callout>([this](ui::Callout& c) { callout(c); });
}

void SampleTheme::label(ui::Label& l, const ui::TextFormatPtr& format) {
    l.setFontStyles(format);
    l.setDisabledFontStyles(disabled_);
}

// The part of the button style that has no skins: fonts, spacing and least sizes. button() adds
// the skins.
void SampleTheme::baseButton(ui::Button& b) {
    const float s = scale_;
    b.setFontStyles(buttonText_);
    b.setDisabledFontStyles(buttonDisabled_);
    b.setPaddings(8 * s, 16 * s, 8 * s, 16 * s);
    b.setGap(12 * s);
    sized(b, 60 * s, 88 * s);
}

// All four states ask for the same 90 x 60 skin size, its height matching the 60 unit minimum from
// baseButton().
void SampleTheme::button(ui::Button& b) {
    b.setDefaultSkin(skin("button-up", 90, 60));
    b.setSkinForState(ui::Button::State::Hover, skin("button-hover", 90, 60));
    b.setSkinForState(ui::Button::State::Down, skin("button-down", 90, 60));
    b.setSkinForState(ui::Button::State::Disabled, skin("button-disabled", 90, 60));
    baseButton(b);
}

// Serves both accent sizes. Unlike button() it sets no hover skin. The small variant asks for a 50
// x 30 skin, but sized() still holds the control to at least 60 x 60 units.
void SampleTheme::accentButton(ui::Button& b, float width, float height, const ui::TextFormatPtr& text) {
    const float s = scale_;
    b.setDefaultSkin(skin("accent-up", width, height));
    b.setSkinForState(ui::Button::State::Down, skin("accent-down", width, height));
    b.setSkinForState(ui::Button::State::Disabled, skin("accent-disabled", width, height));
    b.setFontStyles(text);
    b.setDisabledFontStyles(accentDisabled_);
    // Not scaled: the label moves by the same single unit at any scale.
    b.setLabelOffsetY(-1);
    b.setPaddings(20 * s, 25 * s, 20 * s, 25 * s);
    b.setGap(20 * s);
    sized(b, 60 * s, 88 * s);
}

// The disabled state gets the same region, so a disabled track looks no different. Fonts, paddings
// and least sizes are left alone here.
void SampleTheme::track(ui::Button& b) {
    b.setDefaultSkin(skin("track", 140, 60));
    b.setSkinForState(ui::Button::State::Disabled, skin("track", 140, 60));
}

void SampleTheme::toggleSwitch(ui::ToggleSwitch& t) {
    t.setFontStyles(buttonText_);
    t.setOnLabelFontStyles(buttonText_);
    t.setDisabledFontStyles(buttonDisabled_);
}

// Sets up the picker's own list directly, which holds only because the list's style name is
// registered with an empty function. Tablets show the list in a callout, other devices in a
// centred pop-up.
void SampleTheme::pickerList(ui::PickerList& picker) {
    const float s = scale_;
    ui::List& list = picker.list();
    ui::VerticalLayout& layout = list.layout();
    layout.setVerticalAlign(ui::VerticalAlign::Bottom);
    layout.setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout.setGap(0);
    layout.setPadding(0);
    list.setUseVirtualLayout(true);
    list.setVerticalScrollPolicy(ui::Scroller::ScrollPolicy::On);
    if (tablet_) {
        picker.setPopUpContentManager(std::make_shared<ui::CalloutPopUpContentManager>());
        list.setMinWidth(560 * s);
        // Six rows: pickerItem() makes each at least 88 high, and with no gap or padding 6 * 88 =
        // 528. A new row height or gap calls for a new limit here.
        list.setMaxHeight(528 * s);
    } else {
        auto centred = std::make_shared<ui::VerticalCenteredPopUpContentManager>();
        centred->setMargin(24 * s);
        picker.setPopUpContentManager(centred);
        // No callout surrounds the list on this path, so it wears the callout's skin itself. The
        // tablet path sets no background, as callout() supplies one.
        list.setBackgroundSkin(skin("callout", 20, 20));
        list.setPadding(8 * s);
    }
    picker.setCustomItemRendererStyleName(PICKER_ITEM);
}

// Rows have no skins at all; the selected one stands out by its accent text colour and a pressed
// one by dim text.
void SampleTheme::pickerItem(ui::DefaultListItemRenderer& r) {
    const float s = scale_;
    r.clearSkins();
    r.setFontStyles(large_);
    r.setFontStylesForState(ui::Button::State::Down, largePressed_);
    r.setSelectedFontStyles(largeSelected_);
    r.setHorizontalAlign(ui::HorizontalAlign::Left);
    r.setPaddings(8 * s, 24 * s, 8 * s, 32 * s);
    r.setGap(kInfinity);
    r.setAccessoryGap(kInfinity);
    r.setIconPosition(ui::RelativePosition::Right);
    r.setAccessoryPosition(ui::RelativePosition::Right);
    // Visible and touch minimum are equal, so a row's touch area needn't reach over its
    // neighbours. The height limit in pickerList() counts on this 88.
    sized(r, 88 * s, 88 * s);
}

void SampleTheme::listItem(ui::DefaultListItemRenderer& r) {
    const float s = scale_;
    // Must come before the selected skin is set, or it would clear that one as well.
    r.clearSkins();
    r.setSelectedSkin(skin("item-selected", 32, 32));
    r.setFontStyles(light_);
    r.setFontStylesForState(ui::Button::State::Down, disabled_);
    r.setSelectedFontStyles(largeSelected_);
    r.setHorizontalAlign(ui::HorizontalAlign::Left);
    r.setPaddings(8 * s, 16 * s, 8 * s, 16 * s);
    r.setMinHeight(60 * s);
}

// Uses the same skin region as panel(), so plain lists and panels match.
void SampleTheme::list(ui::List& l) {
    l.setBackgroundSkin(skin("panel", 64, 64));
    l.setPadding(8 * scale_);
}

void SampleTheme::panel(ui::Panel& p) {
    const float s = scale_;
    p.setBackgroundSkin(skin("panel", 64, 64));
    p.setPaddings(0, 20 * s, 20 * s, 20 * s);
    // Leaves only vertical scrolling to the panel; the vertical policy is not touched here.
    p.setHorizontalScrollPolicy(ui::Scroller::ScrollPolicy::Off);
}

void SampleTheme::header(ui::Header& h) {
    const float s = scale_;
    h.setPaddings(14 * s, 22 * s, 14 * s, 22 * s);
    h.setGap(22 * s);
    h.setTitleGap(22 * s);
    h.setFontStyles(heading_);
    // Lets a long title continue on further lines when the header is narrow.
    h.setWordWrap(true);
}

// Puts the skin on the bar's own thumb, which the empty thumb style then leaves in place.
void SampleTheme::scrollBar(ui::SimpleScrollBar& bar) {
    const float s = scale_;
    bar.setDirection(ui::SimpleScrollBar::Direction::Vertical);
    // Calls the atlas directly, so the sizes are scaled here. Of the 10 units of height the two
    // round ends take 4 each, leaving 2 for the stretching middle.
    auto thumb = textures_.scale9("scroll-thumb", SampleSkins::gridOf("scroll-thumb"), s, 8 * s, 10 * s);
    bar.thumb().setDefaultSkin(thumb);
    bar.setPaddings(4 * s, 4 * s, 4 * s, 0);
}

// Typed text and prompt are both centred at size 28 and differ in colour, so the line keeps its
// place when one replaces the other. One background serves every state.
void SampleTheme::textInput(ui::TextInput& t) {
    const float s = scale_;
    t.setBackgroundSkin(skin("input", 48, 40));
    sized(t, 60 * s, 88 * s);
    t.setGap(12 * s);
    t.setPaddings(12 * s, 14 * s, 10 * s, 14 * s);
    // The editor gets a copy: a later change of the shared format reaches only the prompt.
    t.setTextEditorFontStyles(name_->clone());
    t.setPromptFontStyles(prompt_);
}

// The box and its arrows use regions painted in the same fill and border colours.
void SampleTheme::callout(ui::Callout& c) {
    const float s = scale_;
    c.setBackgroundSkin(skin("callout", 48, 48));
    using P = ui::Callout::Position;
    // The arrows are plain images, not nine-slice ones, so they keep their drawn proportions at
    // any callout size.
    for (auto [edge, region] : {std::pair{P::Top, "arrow-top"}, std::pair{P::Right, "arrow-right"},
                                std::pair{P::Bottom, "arrow-bottom"}, std::pair{P::Left, "arrow-left"}})
        c.setArrowSkin(edge, textures_.image(region, s));
    // A negative gap makes arrow and box overlap by 2 units, so the arrow's open base meets the
    // box without a seam. All four edges need it, as the callout may open on any side.
    c.setArrowGap(P::Top, -2 * s);
    c.setArrowGap(P::Bottom, -2 * s);
    c.setArrowGap(P::Left, -2 * s);
    c.setArrowGap(P::Right, -2 * s);
    c.setPadding(18 * s);
}

}  // namespace tavorin::tools::uigallery
