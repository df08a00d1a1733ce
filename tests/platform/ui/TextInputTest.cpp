/*
 * Drives text inputs on a real stage through the same entry points as a player: touches go to the
 * stage, keys and typed text to the stage's services, which pass them to whichever input has the
 * focus. The fixture puts one input on the stage and writes its events to a list, so tests can
 * compare both the text and the order of events. Others follow the caret's place and blinking, the
 * focus as it moves between inputs or into a pop-up, and the pixels of the prompt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "platform/device/KeyCodes.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/TextInput.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using device::KeyCodes;
using display::TouchPhase;

namespace {

class TextInputTest : public support::UiTest {
protected:
    // Built with the fixture, before SetUp registers the test font; that works because format()
    // only refers to the font by name.
    std::shared_ptr<TextInput> input = make(100, 50);
    std::vector<std::string> events;

    // The left padding of 10 is where the text starts, so the caret tests count from x = 10 inside
    // the input, or 110 on the stage for one placed at 100.
    std::shared_ptr<TextInput> make(float x, float y) {
        auto t = std::make_shared<TextInput>();
        t->setTextEditorFontStyles(format(20));
        t->setPaddings(5, 10, 5, 10);
        t->setWidth(300);
        t->setPosition(x, y);
        return t;
    }
    void SetUp() override {
        UiTest::SetUp();
        stage->addChild(input);
        // The list holds pointers to static type names, so each listener can keep its pointer
        // after the loop ends.
        for (const auto* type : {&Control::CHANGE, &TextInput::ENTER, &TextInput::FOCUS_IN, &TextInput::FOCUS_OUT})
            input->addEventListener(*type, [this, type](core::Event&) { events.push_back(*type); });
        input->addEventListener(TextInput::REFUSED, [this](core::Event& e) {
            // The event's data is the string of refused characters, which the list keeps beside
            // the type.
            events.push_back("refused " + *e.dataAs<std::string>());
        });
        frame();
    }
    StageServices& services() { return StageServices::of(*stage); }
    // Returns whether the key was taken; false leaves it for others, as the back key shows.
    bool key(std::uint32_t code, bool shift = false, bool ctrl = false) { return services().keyDown(code, shift, ctrl); }
    void type(const std::string& utf8) { services().text(utf8); }
};

}  // namespace

TEST_F(TextInputTest, ATapFocusesItAndTypingAndKeysEditItsText) {
    type("ignored");  // nothing has the focus yet
    EXPECT_EQ(input->text(), "");
    tap(200, 60);
    EXPECT_TRUE(input->hasFocus());
    type("Zoë");
    type(" Smith");
    EXPECT_TRUE(key(KeyCodes::BACKSPACE));
    EXPECT_EQ(input->text(), "Zoë Smit");
    EXPECT_TRUE(key(KeyCodes::HOME));
    // Two steps with Shift from the start select "Zo", so the next letter replaces both and leaves
    // 7 characters.
    EXPECT_TRUE(key(KeyCodes::RIGHT, true));
    EXPECT_TRUE(key(KeyCodes::RIGHT, true));
    type("Ч");
    EXPECT_EQ(input->text(), "Чë Smit");
    EXPECT_TRUE(key(KeyCodes::END));
    // The key counts as taken even though there is nothing to delete, and it sends no change
    // event.
    EXPECT_TRUE(key(KeyCodes::DELETE));  // nothing after the caret
    EXPECT_TRUE(key('A', false, true));  // Ctrl+A
    EXPECT_EQ(input->buffer().selectionEnd() - input->buffer().selectionBegin(), 7);
    EXPECT_TRUE(key(KeyCodes::ENTER));
    EXPECT_FALSE(key(KeyCodes::BACK));  // the back key stays the screen's
    // The four changes are the two typed pieces, the backspace and the letter typed over the
    // selection. Moving and selecting send none.
    const std::vector<std::string> expected{"focusIn", "change", "change", "change", "change", "enter"};
    EXPECT_EQ(events, expected);
}

TEST_F(TextInputTest, ACharacterIsRefusedOnlyPastTheMaximumOrWithoutAGlyphAndItIsReported) {
    input->setMaxChars(20);
    input->setFocus();
    type("John Smith, Esq.");
    type("\xE2\x98\x83");  // a snowman: the font has no glyph for it
    // 16 characters are present, so "ABCD" fills the 20. The change is reported first, then the
    // rest as one refusal; the snowman before it was refused whole and changed nothing.
    type("ABCDEFG");          // four more fit
    EXPECT_EQ(input->text(), "John Smith, Esq.ABCD");
    const std::vector<std::string> expected{"focusIn", "change", "refused \xE2\x98\x83", "change", "refused EFG"};
    EXPECT_EQ(events, expected);
    // Text given by code is never cut or filtered.
    input->setText("\xE2\x98\x83 and a name longer than twenty characters");
    EXPECT_EQ(input->text(), "\xE2\x98\x83 and a name longer than twenty characters");
}

TEST_F(TextInputTest, TheCaretFollowsTheTextBlinksAndATapPlacesIt) {
    input->setText("WWWW");
    input->setFocus();
    frame();
    const float end = input->caretX();
    EXPECT_TRUE(input->caretVisible());
    // 600 ms passes the half-second mark once, so the caret is in its hidden half.
    frame(600);
    EXPECT_FALSE(input->caretVisible());  // blinks every half second
    key(KeyCodes::LEFT);
    frame();
    EXPECT_TRUE(input->caretVisible());  // a move shows it at once
    const float oneBack = input->caretX();
    EXPECT_LT(oneBack, end);
    // The text starts at the padding of 10, so end - 10 is the width of four equal letters and one
    // step back is a quarter of it.
    EXPECT_NEAR(end - oneBack, (end - 10) / 4, 0.5);  // a quarter of the four W's
    // A tap at the left of the text puts the caret at its start.
    tap(111, 60);
    frame();
    EXPECT_EQ(input->buffer().caret(), 0);
    EXPECT_FLOAT_EQ(input->caretX(), 10);
}

TEST_F(TextInputTest, ATouchElsewhereTakesTheFocusAwayAndTabMovesIt) {
    auto second = stage->addChild(make(100, 150));
    frame();
    tap(200, 60);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_TRUE(key(KeyCodes::TAB));
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(input->hasFocus());
    key(KeyCodes::TAB);
    EXPECT_TRUE(input->hasFocus());  // round again
    key(KeyCodes::TAB, true);
    EXPECT_TRUE(second->hasFocus());  // Shift+Tab goes back
    // Both inputs end at x = 400, so this point lies outside them.
    tap(700, 350);
    EXPECT_FALSE(second->hasFocus());
    EXPECT_EQ(services().focus().focus(), nullptr);
    EXPECT_FALSE(key('Q'));  // nobody takes keys now
}

TEST_F(TextInputTest, UnderAModalPopUpTheFocusStaysInsideIt) {
    input->setFocus();
    auto dialog = std::make_shared<display::Sprite>();
    auto inside = dialog->addChild(make(0, 0));
    PopUpManager::forStage(*stage).addPopUp(dialog, true, true);
    type("x");  // the dialog took the keyboard from the input beneath
    EXPECT_EQ(input->text(), "");
    EXPECT_FALSE(input->hasFocus());
    key(KeyCodes::TAB);
    EXPECT_TRUE(inside->hasFocus());
    // With one input in the dialog, Tab comes round to the same one instead of leaving it.
    key(KeyCodes::TAB);
    EXPECT_TRUE(inside->hasFocus());  // the input beneath is out of reach
    PopUpManager::forStage(*stage).removePopUp(*dialog);
    EXPECT_EQ(services().focus().focus(), nullptr);  // it left the stage with the pop-up
}

TEST_F(TextInputTest, EmptyItShowsItsPromptInThePromptsFormat) {
    auto prompt = format(20, 0xFF0000, display::HAlign::Center);
    input->setPromptFontStyles(prompt);
    input->setPrompt("IIIIIIII");
    frame();
    const auto pixels = draw();
    int red = 0;
    // Scans one row across the middle of the input, which spans 100 to 400, counting pixels that
    // are strongly red with little green. White text has as much green as red and is not counted.
    for (int x = 200; x < 300; ++x) red += pixels.pixel(x, 65).r > 150 && pixels.pixel(x, 65).g < 80;
    EXPECT_GT(red, 6);  // the prompt's strokes, centred
    input->setText("x");
    frame();
    const auto typed = draw();
    red = 0;
    for (int x = 200; x < 300; ++x) red += typed.pixel(x, 65).r > 150 && typed.pixel(x, 65).g < 80;
    EXPECT_EQ(red, 0);
}
