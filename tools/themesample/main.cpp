// themesample --out FILE.png [--size WxH]
//
// Builds one screen of the game's theme headless and writes its frame: the background, the
// options panel and the round menu button drawn by the theme's armatures with their bone
// widgets, and kit controls in every style of the theme (panels, headers, labels, buttons in
// their states, a toggle switch, a picker list, the name input, a scroll container, a callout)
// with digital counters and the game-services icon. The art set follows the screen's height as
// the game chooses it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AssetQuality.hpp"
#include "app/Main.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "interfaces/gameservices/GameServiceIcon.hpp"
#include "platform/animation/SkeletonFactory.hpp"
#include "platform/animation/SkeletonParser.hpp"
#include "platform/device/Capabilities.hpp"
#include "platform/device/Runtime.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/DeviceCapabilities.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/ListItem.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ToggleSwitch.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "utils/BoneTitle.hpp"
#include "utils/DigitalText.hpp"
#include "utils/OrangeButton.hpp"
#include "utils/RoundButton.hpp"
#include "utils/TitleText.hpp"

using namespace tavorin;
namespace ui = platform::ui;
using interfaces::MorbanaTheme;

namespace {

constexpr int kFrames = 90;  // a second and a half: every count and layout has settled

// The defaults hold when --size is absent; an empty out means that --out was not given, which
// parse refuses.
struct Options {
    std::string out;
    int width = 1280;
    int height = 720;
};

// Reads the arguments as key and value pairs. A repeated key overwrites its earlier value, and an
// unknown key or a size that does not yield two numbers ends in false.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--out") o.out = value;
        else if (key != "--size" || std::sscanf(value.c_str(), "%dx%d", &o.width, &o.height) != 2) return false;
    }
    // The loop stops before a key without a value, so the parity of argc catches it: "--out a.png
    // --size" gives argc 4, the loop reads one pair, and 4 % 2 is 0, so parse fails.
    return !o.out.empty() && argc % 2 == 1;
}

// Registers each font under its file's base name, the name by which it is looked up later. The
// folder is joined to the name as it stands, so it has to end in a slash. The first font that
// fails to load stops the loop.
bool loadFonts(SDL_Renderer* renderer, const std::string& folder) {
    for (const char* name : {"BM_Prototype", "BM_Prototype_Bevel", "BM_Prototype_Metal", "BM_Roboto", "BM_Digital",
                             "BM_Digital_Blue"}) {
        auto font = platform::display::BitmapFont::fromFile(renderer, folder + name + ".xml");
        if (!font) return false;
        platform::display::FontRegistry::add(name, font);
    }
    return true;
}

// Works for plain display objects as well as kit controls: the cast finds no Control in a Quad,
// say, and the style is then ignored. Style and position are set before the object joins its
// parent, so it enters the tree complete.
template <class T>
std::shared_ptr<T> add(platform::display::DisplayObjectContainer& parent, std::shared_ptr<T> control, float x, float y,
                       const std::string& style = "") {
    if (auto* c = dynamic_cast<ui::Control*>(control.get()); c != nullptr && !style.empty()) c->addStyleName(style);
    control->setPosition(x, y);
    parent.addChild(control);
    return control;
}

// With wrap set, the caller also gives the label a width, as there is otherwise no edge of its own
// to wrap at.
std::shared_ptr<ui::Label> label(const std::string& text, const std::string& style = "", bool wrap = false) {
    auto l = std::make_shared<ui::Label>(text);
    if (!style.empty()) l->addStyleName(style);
    l->setWordWrap(wrap);
    return l;
}

// The gap lies between neighbouring children. Groups nest: a horizontal one holding vertical ones
// gives columns side by side.
std::shared_ptr<ui::LayoutGroup> group(bool vertical, float gap) {
    auto g = std::make_shared<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::LinearLayout>(vertical ? ui::LinearLayout::Direction::Vertical
                                                              : ui::LinearLayout::Direction::Horizontal);
    layout->setGap(gap);
    g->setLayout(layout);
    return g;
}

std::shared_ptr<ui::Button> button(const std::string& text, const std::string& style = "", bool enabled = true) {
    auto b = std::make_shared<ui::Button>(text);
    if (!style.empty()) b->addStyleName(style);
    b->setEnabled(enabled);
    return b;
}

// Everything the sample keeps alive while the frames run.
struct Screen {
    // Members are destroyed in reverse order, so the wrappers below go before the armatures whose
    // bones they were given, and the factory goes last.
    platform::animation::SkeletonFactory factory;
    std::unique_ptr<MorbanaTheme> theme;
    std::vector<std::unique_ptr<platform::animation::Armature>> armatures;
    std::vector<std::unique_ptr<utils::OrangeButton>> orangeButtons;
    std::vector<std::unique_ptr<utils::RoundButton>> roundButtons;
    std::vector<std::unique_ptr<utils::BoneTitle>> titles;
    std::vector<std::shared_ptr<utils::DigitalText>> counters;
};

// The armature is owned by the Screen and the caller gets a reference to it. That reference
// survives later calls: when the vector grows it moves the unique_ptrs, not the armatures they
// point to. "skeleton" and "texture" are the names under which main registers the data.
platform::animation::Armature& armature(Screen& s, platform::display::Stage& stage, const char* name, float x, float y,
                                        float scale) {
    s.armatures.push_back(s.factory.buildArmature(name, "skeleton", "texture"));
    auto& a = *s.armatures.back();
    a.display()->setPosition(x, y);
    a.display()->setScale(scale);
    stage.addChild(a.display());
    return a;
}

// The options panel as the stage shows it: its two orange buttons, the badge with its title,
// and kit controls in its option area.
void optionsPanel(Screen& s, platform::display::Stage& stage, float x, float y) {
    auto& panel = armature(s, stage, "OptionsPanel", x, y, 0.62f);
    s.orangeButtons.push_back(std::make_unique<utils::OrangeButton>(panel.getBone("ResumeButton"), "Resume"));
    s.orangeButtons.push_back(std::make_unique<utils::OrangeButton>(panel.getBone("QuitButton"), "Main menu"));
    // The title's bone is nested: TopMessage belongs to the armature inside Top, so it is reached
    // through childBone and not through the panel itself.
    if (auto* top = panel.getBone("Top"))
        s.titles.push_back(std::make_unique<utils::BoneTitle>(top->childBone("TopMessage"), "OPTIONS",
                                                               MorbanaTheme::EndStagePanelMetalTitle));
    auto options = group(false, 24);
    auto music = group(true, 4);
    music->addChild(label("Music", ui::StyleNames::Label_Heading));
    auto toggle = std::make_shared<ui::ToggleSwitch>();
    toggle->setOnText("On");
    toggle->setOffText("Off");
    toggle->setSelected(true);
    music->addChild(toggle);
    options->addChild(music);
    auto language = group(true, 4);
    language->addChild(label("Language", ui::StyleNames::Label_Heading));
    auto picker = std::make_shared<ui::PickerList>();
    picker->setDataProvider({{"English", {}}, {"Deutsch", {}}, {"Français", {}}});
    picker->setSelectedIndex(0);
    language->addChild(picker);
    options->addChild(language);
    // Bounds taken in the stage's coordinates already include the panel's position and its 0.62
    // scale. The options are added to the stage and not to the panel, so they land on the area but
    // keep their own full size. The panel has to be in place before this is measured.
    const auto area = panel.getBone("OptionBack")->display()->getBounds(&stage);
    add<ui::LayoutGroup>(stage, options, area.x + 14, area.y + 10);
}

// A message popup's green panel with a heading, centred text and its buttons, and a glossy
// buy panel with a header, a scrolling description and its Evolve button.
void panels(platform::display::Stage& stage, float x, float y) {
    auto message = std::make_shared<ui::Panel>();
    auto column = std::make_shared<ui::VerticalLayout>();
    column->setGap(6);
    column->setHorizontalAlign(ui::HorizontalAlign::Center);
    message->setLayout(column);
    message->setWidth(220);
    message->addContent(label("Doctor visit", ui::StyleNames::Label_Heading));
    auto text = label("The patient saw a doctor: the cure has begun.", MorbanaTheme::LABEL_CENTER, true);
    // Narrower than the panel's 220, which leaves 40 for the space at the sides.
    text->setWidth(180);
    message->addContent(text);
    auto buttons = group(false, 10);
    buttons->addChild(button("OK", "OrangeButtonSmall"));
    buttons->addChild(button("Later"));
    message->addContent(buttons);
    add<ui::Panel>(stage, message, x, y);

    auto buy = std::make_shared<ui::Panel>();
    buy->addStyleName("GlossyPanel");
    buy->setTitle("Hypertension");
    // The height is fixed, unlike the message panel's, so a description longer than the room
    // inside has to scroll instead of stretching the panel.
    buy->setSize(220, 170);
    buy->setLayout(std::make_shared<ui::VerticalLayout>());
    auto description = label("Raised blood pressure strains the vessels and the heart. Every organ the blood feeds "
                             "wears out faster, and the kidneys suffer first. Buy it early: it opens the way to "
                             "strokes.",
                             "", true);
    description->setWidth(165);
    buy->addContent(description);
    // The panel takes a function that makes its footer, not a finished button, so the Evolve
    // button is created when the panel calls it.
    buy->setFooterFactory([] { return button("Evolve", "OrangeButton"); });
    add<ui::Panel>(stage, buy, x, y + 125);
}

// The digital counters of the days bar, the score panel and the health-conditions screen, in
// boxes of the height their factors were made for (a digit stands scale-factor times the box
// height and the next one distance-factor times closer than its text is wide), and the
// game-services icon.
void counters(Screen& s, platform::display::Stage& stage, float x, float y, bool hd) {
    // The format is a reference to one of the theme's static pointers, so a row only borrows it;
    // the rows live no longer than this function.
    struct Counter {
        const platform::ui::TextFormatPtr& format;
        int digits;
        float scaleFactor, distanceFactor;
        double value;
    };
    // Each factor pair depends on the art set, so both numbers of a row have to be switched
    // together.
    const Counter kinds[] = {
        {MorbanaTheme::BottomPanelBarTextDigitalTextFormat, 3, hd ? 1.7f : 1.8f, hd ? 1.25f : 1.7f, 42},
        {MorbanaTheme::BottomPanelBarTextDigitalTextFormat, 4, hd ? 1.6f : 1.7f, hd ? 1.75f : 2.45f, 1750},
        {MorbanaTheme::QuorMapQuorPointsTextFormat, 3, hd ? 1.45f : 1.9f, hd ? 1.9f : 3.7f, 7},
    };
    constexpr float kDigitHeight = 34;  // the digital fonts' "0" at the counters' size 40
    constexpr float kShownHeight = 22;
    float at = x;
    for (const Counter& k : kinds) {
        // Solves the box height back from the digit height. The first HD row gives 34 / (1.7 *
        // 1.25) = 16, the height its factors expect.
        const float box = kDigitHeight / (k.scaleFactor * k.distanceFactor);
        auto counter = std::make_shared<utils::DigitalText>(k.format, 40, box, k.digits, k.scaleFactor, k.distanceFactor);
        // Brings every counter to digits 22 high whatever its factors are. In the first HD row a
        // digit stands 16 * 1.7 = 27.2 high, so the scale is 22 / 27.2, about 0.81.
        counter->setScale(kShownHeight / (box * k.scaleFactor));
        add<utils::DigitalText>(stage, counter, at, y);
        counter->SetNumber(k.value, 0.8);
        s.counters.push_back(counter);
        // The width is read after scaling and placing, so counters of different lengths follow
        // each other with the same gap of 16, and the icon takes the next free place.
        at += counter->width() + 16;
    }
    // Takes its picture from the theme's atlas, so the theme has to exist before this function is
    // called.
    auto icon = std::make_shared<interfaces::gameservices::GameServiceIcon>("Leaderboards", s.theme->textureAtlas());
    icon->setScale(0.42f);
    add<interfaces::gameservices::GameServiceIcon>(stage, icon, at, y - 8);
}

// Buttons in their states, the name input on the light field it lies on in the stage panel,
// and a tutorial callout.
void controls(platform::display::Stage& stage, float x, float y) {
    add<ui::Button>(stage, button("Close"), x, y);
    add<ui::Button>(stage, button("Back", "", false), x + 70, y);
    add<ui::Button>(stage, button("Glossy", "GlossyButton"), x + 136, y);
    add<ui::Button>(stage, button("Retry", "OrangeButton"), x, y + 40);
    add<ui::Button>(stage, button("Bought", "OrangeButton", false), x + 84, y + 40);
    // The format is one shared static object, so this size reaches everything that uses it, not
    // just this sample's input; it is set before the input is made.
    MorbanaTheme::VictimNameTextFormat->setSize(18);
    // Has the same place and size as the input and is added first, so it is drawn beneath it.
    auto field = std::make_shared<platform::display::Quad>(190, 30, 0xC8F9FB);
    add<platform::display::Quad>(stage, field, x, y + 95);
    auto name = std::make_shared<ui::TextInput>();
    name->setPrompt("Name your victim");
    name->setSize(190, 30);
    add<ui::TextInput>(stage, name, x, y + 95);
    // The input ends at y + 125 and this label starts at y + 205, which leaves 80 for the callout
    // that opens above it.
    auto origin = add<ui::Label>(stage, label("Quor Points: 7"), x + 40, y + 205);
    // Lays the label out at once. No frame has run yet, and the callout needs the label's real
    // size to point at it.
    origin->validate();
    auto tip = label("Buy diseases with your Quor Points.", "Tutorial", true);
    tip->setWidth(150);
    ui::Callout::show(tip, *origin, {ui::Callout::Position::Top}, false);
}

}  // namespace

// Sets up in a fixed order: drivers, runtime, screen metrics, stage, art set, assets, theme, and
// only then the controls. The result is 2 for wrong arguments, 1 when the runtime or the assets
// fail, and otherwise what the run returns.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: themesample --out FILE.png [--size WxH]\n";
        return 2;
    }
    // SDL picks its drivers when it starts, so both variables are set before the runtime is
    // created. The final 0 keeps a value already in the environment, so a caller can still choose
    // another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::device::RuntimeOptions runtimeOptions;
    runtimeOptions.window.headless = true;
    runtimeOptions.window.width = options.width;
    runtimeOptions.window.height = options.height;
    // The runtime gets both the number of frames and the picture's path up front; nothing below
    // saves the image itself.
    runtimeOptions.frames = kFrames;
    runtimeOptions.screenshot = options.out;
    std::string error;
    auto runtime = platform::device::Runtime::Create(runtimeOptions, error);
    if (!runtime) {
        std::cerr << "themesample: " << error << "\n";
        return 1;
    }
    int width = 0, height = 0;
    // The size in real pixels is asked back from the window, since it need not equal the size
    // requested.
    runtime->window().drawableSize(width, height);
    platform::device::Capabilities::setScreenPixelHeight(height);
    ui::DeviceCapabilities::setDpi(app::Main::ToolkitDpi(platform::device::Capabilities::screenDpi()));
    platform::display::Stage& stage = runtime->startDisplayTree(width, height, nullptr);
    // Needs the stage's content scale, so it follows startDisplayTree. The theme folder, font
    // folder and scale factor below all come from this one choice, which keeps the art and its
    // scale matched.
    const auto quality = app::AssetQuality::Choose(stage.contentScaleFactor(), app::AssetQuality::ProfileOf(true));
    const std::string dir = std::string(TAVORIN_APP_DIR) + "/";
    SDL_Renderer* sdl = runtime->renderer().sdl();
    auto atlas = platform::display::TextureAtlas::fromFile(sdl, dir + quality.themeFolder + "texture.xml");
    auto skeleton = platform::animation::SkeletonParser::parseFile(dir + quality.themeFolder + "skeleton.json");
    // The checks run left to right, so the fonts are loaded only once the atlas and the skeleton
    // are there.
    if (!atlas || !skeleton || !loadFonts(sdl, dir + quality.fontFolder)) {
        std::cerr << "themesample: the theme's assets are not built in " << dir << "\n";
        return 1;
    }
    int code = 0;
    {
        // The inner block ends the Screen's life before main returns, and so while the runtime,
        // its stage and its renderer still exist.
        Screen screen;
        screen.factory.addSkeletonData(skeleton, "skeleton");
        screen.factory.addTextureAtlas(atlas, "texture");
        // Comes before every control, because the functions below use the theme's static formats
        // and its styles.
        screen.theme = std::make_unique<MorbanaTheme>(atlas, stage, true, quality.ThemeScaleFactor);
        // A new image shares the theme's texture and is stretched to the stage. As the first child
        // it lies behind all that follows.
        auto background = std::make_shared<platform::display::Image>(screen.theme->BackgroundImage()->texture());
        background->setSize(stage.stageWidth(), stage.stageHeight());
        stage.addChild(background);
        auto& menu = armature(screen, stage, "TopLeftMenu", 10, 10, 0.5f);
        screen.roundButtons.push_back(std::make_unique<utils::RoundButton>(menu.getBone("Options"), menu.getBone("OptionsIcon")));
        // The first menu starts at 10, so 22 + its width leaves a gap of 12: with a width of 100
        // it ends at 110 and this one starts at 122.
        auto& fastForward = armature(screen, stage, "TopLeftMenu", 22 + menu.display()->width(), 10, 0.5f);
        screen.roundButtons.push_back(
            std::make_unique<utils::RoundButton>(fastForward.getBone("Options"), fastForward.getBone("OptionsIcon"), true));
        screen.roundButtons.back()->setActivated(true);
        panels(stage, 10, 60);
        optionsPanel(screen, stage, 250, 130);
        controls(stage, 500, 10);
        counters(screen, stage, 250, 330, quality.IsHD);
        code = runtime->run();
        // The wrappers let go of their bones and text first, while the armatures are still alive;
        // then the stage is emptied and its children disposed, with -1 meaning up to the last
        // child.
        for (auto& b : screen.orangeButtons) b->Dispose();
        for (auto& b : screen.roundButtons) b->Dispose();
        for (auto& t : screen.titles) t->Dispose();
        for (auto& c : screen.counters) c->Dispose();
        stage.removeChildren(0, -1, true);
    }
    return code;
}
