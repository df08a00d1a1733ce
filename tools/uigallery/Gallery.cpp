/*
 * Builds one stage full of sample controls and then plays a short script on it, so that a single
 * later frame shows states that normally need a player. The constructor prepares the font, the
 * atlas and the theme in that order and lays out four columns; the column builders keep in members
 * the few controls the script needs. onFrame counts frames and acts at three of them: it opens the
 * pop-ups and touches buttons, slides the navigator, and selects text. Dispose takes everything
 * down again, and the stage has to outlive the gallery.
 */
#include "uigallery/Gallery.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/HorizontalLayout.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ScreenNavigator.hpp"
#include "platform/ui/ScreenSlidingStackTransitionManager.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ThemeTextures.hpp"
#include "platform/ui/ToggleSwitch.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "uigallery/FontBaker.hpp"
#include "uigallery/SampleSkins.hpp"
#include "uigallery/SampleTheme.hpp"

namespace tavorin::tools::uigallery {

namespace ui = platform::ui;
namespace display = platform::display;

namespace {

constexpr float kThemeScale = 0.38f;
// Counted by onFrame, which adds one before it compares, so the first frame is 1 and this is the
// second.
constexpr int kActFrame = 2;        // the states a player would make
constexpr int kSlideFrame = 28;     // the navigator starts sliding
constexpr int kSelectFrame = 32;    // the focused input selects a word (its caret then shows)
constexpr float kColumnGap = 14;

// Rows always centre their children vertically, so labels and buttons of different heights line
// up. The centred flag matters only for vertical groups.
std::shared_ptr<ui::LayoutGroup> group(bool vertical, float gap, bool centred = false) {
    auto g = std::make_shared<ui::LayoutGroup>();
    std::shared_ptr<ui::LinearLayout> layout;
    if (vertical)
        layout = std::make_shared<ui::VerticalLayout>();
    else
        layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(gap);
    if (!vertical) layout->setVerticalAlign(ui::VerticalAlign::Middle);
    if (vertical && centred) layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    g->setLayout(layout);
    return g;
}

// A wrapWidth of 0 leaves the label on one line at its natural width; a positive one sets both
// wrapping and width, since wrapping needs an edge.
std::shared_ptr<ui::Label> label(const std::string& text, const std::string& style = {}, float wrapWidth = 0) {
    auto l = std::make_shared<ui::Label>(text);
    if (!style.empty()) l->addStyleName(style);
    if (wrapWidth > 0) {
        l->setWordWrap(true);
        l->setWidth(wrapWidth);
    }
    return l;
}

std::shared_ptr<ui::Button> button(const std::string& text, const std::string& style = {}) {
    auto b = std::make_shared<ui::Button>(text);
    if (!style.empty()) b->addStyleName(style);
    return b;
}

// Each item carries its text twice, as the label shown and as its data.
std::vector<ui::ListItem> items(std::initializer_list<const char*> labels) {
    std::vector<ui::ListItem> out;
    for (const char* l : labels) out.push_back({l, std::string(l)});
    return out;
}

// Gives the point in stage coordinates, as processTouch expects, whatever containers the object
// sits in. The object has to be laid out already, or the centre is that of an unfinished size.
display::Point centreOf(display::DisplayObject& object, display::Stage& stage) {
    const display::Rectangle b = object.getBounds(&stage);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

}  // namespace

// The font is registered and the atlas built before the theme that uses them, and the theme exists
// before build makes the first control, so that controls are styled as they join the stage. If
// baking fails, the font is just not registered and the gallery goes on.
Gallery::Gallery(display::Stage& stage, display::Renderer& renderer, bool actOutPointer)
    : stage_(stage), actOutPointer_(actOutPointer), root_(std::make_shared<display::Sprite>()) {
    auto font = FontBaker::bake(renderer.sdl(), FontBaker::defaultFontPath(), 48);
    if (font) display::FontRegistry::add(SampleTheme::FONT, font);
    atlas_ = SampleSkins::build(renderer.sdl(), 2);
    stage.setBackgroundColor(0x0C1A22);
    theme_ = std::make_unique<SampleTheme>(stage, atlas_, SampleTheme::Options{kThemeScale, true});
    build();
    // The listener is registered with this as its owner, which lets Dispose remove it without
    // keeping a handle.
    stage.addEventListener("enterFrame", [this](platform::core::Event&) { onFrame(); }, this);
}

Gallery::~Gallery() { Dispose(); }

// The frame listener goes first, so the script cannot run on a half-emptied gallery. The
// transition manager goes before the tree, because it refers to the navigator inside it, and the
// theme and font go once no control is left to use them. The destructor calls this again after an
// explicit Dispose; root_ is empty by then and the tree is skipped.
void Gallery::Dispose() {
    stage_.removeEventListeners(this);
    slides_.reset();
    tip_.reset();
    ui::PopUpManager::forStage(stage_).removeAllPopUps(true);
    if (root_) root_->removeFromParent(true);
    root_.reset();
    theme_.reset();
    display::FontRegistry::remove(SampleTheme::FONT);
}

void Gallery::build() {
    // A soft vignette behind everything, so translucent skins read as they will over the game.
    auto backdrop = std::make_shared<display::Quad>(stage_.stageWidth(), stage_.stageHeight());
    backdrop->setVertexColor(0, 0x16303D);
    backdrop->setVertexColor(1, 0x10242F);
    backdrop->setVertexColor(2, 0x0A161D);
    backdrop->setVertexColor(3, 0x081117);
    root_->addChild(backdrop);
    stage_.addChild(root_);
    // Each column joins the tree (and is styled) before it is measured for the next one's place.
    float x = kColumnGap;
    // All four columns are built before the loop body first runs; only placing and measuring
    // happen one by one.
    for (auto column : {labelsAndButtons(), switchesAndInputs(), panelAndNavigator(), pickersAndList()}) {
        column->setPosition(x, 12);
        root_->addChild(column);
        // The builders return plain display objects, hence the cast. Without validate the width
        // below would still be the one from before layout, and the next column would overlap.
        if (auto* control = dynamic_cast<ui::Control*>(column.get())) control->validate();
        // The gap is doubled between columns: one that starts at 14 and is 200 wide puts the next
        // at 14 + 200 + 28 = 242.
        x += column->width() + kColumnGap * 2;
    }
}

std::shared_ptr<display::DisplayObject> Gallery::labelsAndButtons() {
    auto column = group(true, 6);
    column->addChild(label("Labels", ui::StyleNames::Label_Heading));
    column->addChild(label("Plain label, left aligned"));
    column->addChild(label("A centred label wraps onto the next line when it runs long", SampleTheme::LABEL_CENTER, 190));
    auto disabled = label("Disabled label");
    disabled->setEnabled(false);
    column->addChild(disabled);
    column->addChild(label("Zoë, Łukasz, Жанна: accents and Cyrillic"));
    column->addChild(label("Buttons", ui::StyleNames::Label_Heading));
    auto states = group(false, 6);
    // These two look like any other button until onFrame sends them a hover and a press; the other
    // two need no pointer.
    hovered_ = button("Hover");
    pressed_ = button("Down");
    auto off = button("Disabled");
    off->setEnabled(false);
    states->addChild(button("Up"));
    states->addChild(hovered_);
    states->addChild(pressed_);
    states->addChild(off);
    column->addChild(states);
    auto accents = group(false, 6);
    accents->addChild(button("Evolve", SampleTheme::ACCENT_BUTTON));
    accents->addChild(button("Next", SampleTheme::SMALL_ACCENT_BUTTON));
    auto evolved = button("Evolved", SampleTheme::ACCENT_BUTTON);
    evolved->setEnabled(false);
    accents->addChild(evolved);
    column->addChild(accents);
    auto withIcon = button("Heart");
    withIcon->setIcon(ui::ThemeTextures(atlas_).image("icon-heart", 0.55f));
    column->addChild(withIcon);
    column->addChild(label("Callout", ui::StyleNames::Label_Heading));
    // Kept because the callout opened in onFrame points at it.
    tipAnchor_ = button("Tip");
    column->addChild(tipAnchor_);
    return column;
}

std::shared_ptr<display::DisplayObject> Gallery::switchesAndInputs() {
    auto column = group(true, 6);
    column->addChild(label("Toggle switches", ui::StyleNames::Label_Heading));
    auto row = group(false, 8);
    // On, off, and on but disabled, in that order.
    for (auto [on, enabled] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        auto toggle = std::make_shared<ui::ToggleSwitch>();
        toggle->setOnText("ON");
        toggle->setOffText("OFF");
        toggle->setSelected(on);
        toggle->setEnabled(enabled);
        row->addChild(toggle);
    }
    column->addChild(row);
    column->addChild(label("Text input", ui::StyleNames::Label_Heading));
    auto empty = std::make_shared<ui::TextInput>();
    empty->setPrompt("Patient name");
    auto cyrillic = std::make_shared<ui::TextInput>();
    cyrillic->setText("Жанна Дарк");
    auto accents = std::make_shared<ui::TextInput>();
    accents->setText("Łukasz Nowak");
    for (const auto& input : {empty, cyrillic, accents}) {
        input->setMaxChars(20);
        input->setWidth(170);
        column->addChild(input);
    }
    column->addChild(label("List", ui::StyleNames::Label_Heading));
    auto list = std::make_shared<ui::List>();
    list->setDataProvider(items({"Circulatory", "Digestive", "Immune", "Muscular", "Nervous", "Renal", "Respiratory",
                                 "Skeletal"}));
    // Counted from zero, so "Immune" is selected.
    list->setSelectedIndex(2);
    list->setSize(170, 140);
    column->addChild(list);
    return column;
}

std::shared_ptr<display::DisplayObject> Gallery::pickersAndList() {
    auto column = group(true, 6);
    column->addChild(label("Picker lists", ui::StyleNames::Label_Heading));
    const auto languages = items({"Deutsch", "English", "Español", "Francais", "Italiano", "Português", "Russian"});
    auto row = group(false, 10);
    auto prompt = std::make_shared<ui::PickerList>();
    prompt->setDataProvider(languages);
    // This picker gets a prompt and no selection, while the one beside it has index 1, "English",
    // selected and is opened later by onFrame.
    prompt->setPrompt("Choose a language");
    row->addChild(prompt);
    openPicker_ = std::make_shared<ui::PickerList>();
    openPicker_->setDataProvider(languages);
    openPicker_->setSelectedIndex(1);
    row->addChild(openPicker_);
    column->addChild(row);
    return column;
}

std::shared_ptr<display::DisplayObject> Gallery::panelAndNavigator() {
    auto column = group(true, 6);
    column->addChild(label("Panel", ui::StyleNames::Label_Heading));
    scrolled_ = std::make_shared<ui::Panel>();
    scrolled_->setTitle("Influenza");
    // Low enough that the text below does not fit, which gives onFrame something to scroll.
    scrolled_->setSize(190, 100);
    scrolled_->setLayout(std::make_shared<ui::VerticalLayout>());
    scrolled_->addContent(label("A common infection of the airways. It spreads fast and weakens the respiratory "
                                "system, and the immune system spends itself fighting it. Buy it early: it opens "
                                "the way to pneumonia.",
                                {}, 150));
    column->addChild(scrolled_);
    column->addChild(label("Navigator", ui::StyleNames::Label_Heading));
    navigator_ = std::make_shared<ui::ScreenNavigator>();
    navigator_->setSize(190, 56);
    // The ids are what showScreen is called with: "one" below, "two" from onFrame.
    for (auto [id, colour, text] : {std::tuple{"one", 0x2B4C66u, "Diseases"}, std::tuple{"two", 0x6B3A1Fu, "Risk factors"}}) {
        auto screen = std::make_shared<ui::Screen>();
        screen->addChild(std::make_shared<display::Quad>(190, 56, colour));
        auto title = label(text, SampleTheme::LABEL_CENTER);
        title->setWidth(190);
        title->setPosition(0, 20);
        screen->addChild(title);
        navigator_->addScreen(id, screen);
    }
    // While the navigator slides, a screen lies partly outside its place; the clip, as large as
    // the navigator, keeps it from being drawn over the neighbouring controls.
    auto clip = std::make_shared<display::Sprite>();
    clip->setClipRect(display::Rectangle{0, 0, 190, 56});
    clip->addChild(navigator_);
    // Attached before any screen is shown, so that it is in place for the later change to "two".
    // It holds a reference to the navigator and must be released before it.
    slides_ = std::make_unique<ui::ScreenSlidingStackTransitionManager>(*navigator_);
    slides_->setDuration(platform::core::Milliseconds(500));
    navigator_->showScreen("one");
    auto frame = group(false, 0);
    frame->addChild(clip);
    column->addChild(frame);
    return column;
}

// Each step compares for equality, so it runs once, in its own frame. The script waits for a frame
// to pass because the positions it reads come from finished layout.
void Gallery::onFrame() {
    ++frame_;
    if (frame_ == kActFrame) {
        if (actOutPointer_) {
            // Both centres are taken before the first touch, and the touches are sent before the
            // modal pop-up opens, since that would keep them from the buttons beneath.
            const auto h = centreOf(*hovered_, stage_), d = centreOf(*pressed_, stage_);
            stage_.processTouch(0, display::TouchPhase::Hover, h.x, h.y);
            // No Ended phase follows for this second touch, so the button stays held down in the
            // picture. It has its own id, separate from the hovering pointer's.
            stage_.processTouch(1, display::TouchPhase::Began, d.x, d.y);
        }
        // The scroll range is known only after layout. With a maximum of 80 the panel is left at
        // 40, so there is text hidden both above and below.
        scrolled_->validate();
        scrolled_->setVerticalScrollPosition(scrolled_->maxVerticalScrollPosition() / 2);
        openPicker_->openList();
        auto content = group(true, 4, true);
        content->addChild(label("Tutorial", ui::StyleNames::Label_Heading));
        content->addChild(label("Tap a system on the map to zoom on it.", SampleTheme::LABEL_CENTER, 130));
        content->addChild(button("Next", SampleTheme::SMALL_ACCENT_BUTTON));
        tip_ = ui::Callout::show(content, *tipAnchor_, {ui::Callout::Position::Bottom});
        if (tip_) {
            // Without these two the next touch elsewhere, or its release, would close the callout.
            // show may give back nothing, hence the check.
            tip_->setCloseOnTouchBeganOutside(false);
            tip_->setCloseOnTouchEndedOutside(false);
        }
        auto modal = std::make_shared<ui::Panel>();
        modal->setTitle("Modal pop-up");
        modal->setWidth(180);
        auto body = group(true, 8, true);
        body->addChild(label("Nothing beneath takes a touch or a key until this closes.", SampleTheme::LABEL_CENTER, 130));
        // The keyboard is the dialog's: its input takes the focus (and a selection, later).
        focused_ = std::make_shared<ui::TextInput>();
        focused_->setText("Zoë Smith");
        focused_->setMaxChars(20);
        focused_->setWidth(130);
        body->addChild(focused_);
        auto close = button("Close", SampleTheme::ACCENT_BUTTON);
        body->addChild(close);
        auto centred = std::make_shared<ui::VerticalLayout>();
        centred->setHorizontalAlign(ui::HorizontalAlign::Center);
        modal->setLayout(centred);
        modal->addContent(body);
        // The listener captures a plain pointer on purpose: the panel owns the button and the
        // button owns its listener, so a shared_ptr here would form a ring that keeps the panel
        // alive for good.
        display::DisplayObject* raw = modal.get();
        close->addEventListener(ui::Button::TRIGGERED, [this, raw](platform::core::Event&) {
            ui::PopUpManager::forStage(stage_).removePopUp(*raw, true);
        });
        // Added as modal but not centred, because the position is set by hand below. The function
        // supplies the dark, mostly transparent sheet that lies between the dialog and the rest.
        ui::PopUpManager::forStage(stage_).addPopUp(modal, true, false, [] {
            auto quad = std::make_shared<display::Quad>(100, 100, 0x000000);
            quad->setAlpha(0.3f);
            return quad;
        });
        // The height is needed to stand the panel 14 above the bottom edge: on a stage 720 high, a
        // panel of 200 goes to y = 506.
        modal->validate();
        modal->setPosition(stage_.stageWidth() * 0.44f, stage_.stageHeight() - modal->height() - 14);
    }
    // The 500 ms transition starts here, so a frame taken soon after shows both screens on their
    // way.
    if (frame_ == kSlideFrame) navigator_->showScreen("two");
    if (frame_ == kSelectFrame) {
        // Focus comes before the selection, so that the selection is made in an input that is
        // already active.
        focused_->setFocus();
        // Positions count characters from zero with the end left out: in "Zoë Smith" the S is at 4
        // and the text is 9 long, so "Smith" is selected.
        focused_->selectRange(4, 9);
    }
}

}  // namespace tavorin::tools::uigallery
