/*
 * Checks how a style registry picks the initializers for a control. The recorder fills a registry
 * with initializers that only append a word to a list, so applying the registry to a control
 * leaves a trace of which ones ran and in what order. The table of cases compares that trace, the
 * result of apply and the number of log lines. The other tests cover repeated unknown names and a
 * second registration under a name already taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../display/DisplayTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/StyleNames.hpp"
#include "platform/ui/StyleRegistry.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;

namespace {

// Game classes derived from a toolkit panel: one with registrations of its own, one without.
class MessagePopup : public Panel {};
// Nothing is registered for this exact class, so apply returns false for it although Panel, its
// base, has a default and a named style.
class PlainDerivedPanel : public Panel {};

// A registry like a game theme's, whose initializers only write down that they ran.
struct Recorder {
    std::vector<std::string> ran;
    StyleRegistry registry;

    // The returned initializer captures this recorder's address, so the recorder has to stay where
    // it was built for as long as its registry is used.
    template <class T>
    std::function<void(T&)> note(const std::string& what) {
        return [this, what](T&) { ran.push_back(what); };
    }

    Recorder() {
        registry.registerDefault<Label>(note<Label>("label"));
        registry.registerStyle<Label>("Tutorial", note<Label>("label tutorial"));
        registry.registerStyle<Label>("Label_Center", note<Label>("label centre"));
        registry.registerStyle<Label>(StyleNames::Label_Heading, note<Label>("label heading"));
        registry.registerDefault<Button>(note<Button>("button"));
        registry.registerStyle<Button>("GlossyButton", note<Button>("button glossy"));
        registry.registerStyle<Button>("OrangeButton", note<Button>("button orange"));
        registry.registerStyle<Button>(StyleNames::TOGGLE_SWITCH_THUMB, note<Button>("button"));
        registry.registerStyle<Panel>("GlossyPanel", note<Panel>("panel glossy"));
        // Registered after the named panel style, while labels and buttons register their default
        // first; the expected results follow the same rule either way.
        registry.registerDefault<Panel>(note<Panel>("panel green"));
        registry.registerDefault<MessagePopup>(note<MessagePopup>("popup green"));
    }
};

// Returns the control as its base type, so the registry is handed a Control& and has to find the
// exact class from the object itself, not from the static type.
template <class T>
std::shared_ptr<Control> make(std::vector<std::string> names) {
    auto control = std::make_shared<T>();
    for (const auto& n : names) control->addStyleName(n);
    return control;
}

}  // namespace

TEST(StyleRegistryTest, SelectsByExactClassThenStyleNameThenClassDefault) {
    const struct {
        const char* what;
        std::shared_ptr<Control> control;
        std::vector<std::string> ran;
        // Counts the lines written while applying: one when a control carries a name not
        // registered for its class, none for a part's name such as PICKER_LIST_BUTTON.
        int logLines;
    } cases[] = {
        {"label, no name: the default", make<Label>({}), {"label"}, 0},
        {"label 'Tutorial'", make<Label>({"Tutorial"}), {"label tutorial"}, 0},
        {"label 'Label_Center'", make<Label>({"Label_Center"}), {"label centre"}, 0},
        {"heading label", make<Label>({StyleNames::Label_Heading}), {"label heading"}, 0},
        {"a name only labels have: the button default", make<Button>({"Tutorial"}), {"button"}, 1},
        {"an unknown name: the default, and one log line", make<Button>({"OrangeButon"}), {"button"}, 1},
        {"'OrangeButton' and not the default", make<Button>({"OrangeButton"}), {"button orange"}, 0},
        {"two registered names: in registration order", make<Button>({"OrangeButton", "GlossyButton"}),
         {"button glossy", "button orange"}, 0},
        {"a part's name registered for it", make<Button>({StyleNames::TOGGLE_SWITCH_THUMB}), {"button"}, 0},
        {"a part's name left to the default: no log", make<Button>({StyleNames::PICKER_LIST_BUTTON}), {"button"}, 0},
        {"panel default", make<Panel>({}), {"panel green"}, 0},
        {"panel 'GlossyPanel'", make<Panel>({"GlossyPanel"}), {"panel glossy"}, 0},
        {"a derived class with its own default", make<MessagePopup>({}), {"popup green"}, 0},
        {"a derived class ignores its base's names", make<MessagePopup>({"GlossyPanel"}), {"popup green"}, 1},
        {"a derived class without registrations", make<PlainDerivedPanel>({}), {}, 0},
        {"... stays unstyled whatever its names", make<PlainDerivedPanel>({"GlossyPanel"}), {}, 1},
    };
    for (const auto& c : cases) {
        // A new recorder for each case starts with an empty list. The log capture comes after it,
        // so only lines written by apply are counted.
        Recorder recorder;
        display::support::LogCapture log;
        EXPECT_EQ(recorder.registry.apply(*c.control), !c.ran.empty()) << c.what;
        EXPECT_EQ(recorder.ran, c.ran) << c.what;
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.logLines) << c.what;
    }
}

TEST(StyleRegistryTest, AnUnregisteredNameIsLoggedOncePerClassAndName) {
    Recorder recorder;
    display::support::LogCapture log;
    // Each pass makes a new button, so the single line for three passes shows that the registry
    // remembers class and name, not the control. The label with the same name adds the second
    // line.
    for (int i = 0; i < 3; ++i) recorder.registry.apply(*make<Button>({"Nope"}));
    recorder.registry.apply(*make<Label>({"Nope"}));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("'Nope'"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("Button"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("class default"), std::string::npos);
}

TEST(StyleRegistryTest, RegisteringAgainReplacesTheInitializerAndKeepsItsPlace) {
    Recorder recorder;
    recorder.registry.registerStyle<Button>("GlossyButton", recorder.note<Button>("button glossy, second"));
    // The control names orange first, yet glossy runs first, because it was registered first and
    // the second registration did not move it to the end.
    recorder.registry.apply(*make<Button>({"OrangeButton", "GlossyButton"}));
    EXPECT_EQ(recorder.ran, (std::vector<std::string>{"button glossy, second", "button orange"}));
}
