/*
 * Drives a headless Runtime through SDL's event queue and checks who receives the input: the
 * focused text box, the key listener on the native stage, or the scroller under the pointer. The
 * helpers merely queue events; frame() lets the runtime work through them in order. A test can
 * therefore queue a click, text and keys together and look at the result after one frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/KeyCodes.hpp"
#include "platform/device/KeyboardEvent.hpp"
#include "platform/device/Runtime.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/TextInput.hpp"

using namespace tavorin::platform;

namespace {

// A headless runtime of 800 x 400 pixels: one stage unit is one pixel.
class RuntimeInputTest : public ::testing::Test {
protected:
    std::unique_ptr<device::Runtime> runtime;
    // Codes of the key presses that reached the native stage, which excludes those a text box kept
    // for itself.
    std::vector<std::uint32_t> screenKeys;

    void SetUp() override {
        device::RuntimeOptions options;
        options.window.headless = true;
        options.window.width = 800;
        options.window.height = 400;
        options.window.renderDriver = "software";
        std::string error;
        runtime = device::Runtime::Create(options, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use the
        // runtime without checking it.
        ASSERT_NE(runtime, nullptr) << error;
        runtime->startDisplayTree(800, 400, nullptr);
        runtime->nativeStage().addEventListener(device::KeyboardEvent::KEY_DOWN, [this](core::Event& e) {
            // The cast relies on KEY_DOWN events being KeyboardEvent objects.
            screenKeys.push_back(static_cast<device::KeyboardEvent&>(e).keyCode());
        });
    }
    // The listener writes to screenKeys, which is declared after the runtime and so destroyed
    // before it; resetting here ends the runtime while the vector still exists.
    void TearDown() override { runtime.reset(); }
    display::Stage& stage() { return *runtime->displayStage(); }
    void frame() { runtime->advance(core::Milliseconds(16)); }
    // SDL copies the event into its queue, so the address of a parameter is enough.
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        push(e);
    }
    void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event is zeroed and the last byte is left alone, so the text stays terminated.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        push(e);
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events lay out their coordinates differently within the SDL_Event
        // union, so the member must match the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
};

}  // namespace

TEST_F(RuntimeInputTest, TypedTextAndEditingKeysGoToTheFocusedInputAndOtherKeysToTheScreens) {
    auto input = std::make_shared<ui::TextInput>();
    input->setSize(300, 40);
    stage().addChild(input);
    frame();
    // The click lands inside the 300 x 40 box and gives it the focus that the text and keys queued
    // after it depend on.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    mouse(SDL_MOUSEBUTTONUP, 100, 20);
    text("Жанна");
    // Removes one whole character: the last letter is Cyrillic and takes two bytes in UTF-8.
    key(SDLK_BACKSPACE);
    key(SDLK_ESCAPE);
    frame();
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(input->text(), "Жанн");
    EXPECT_EQ(screenKeys, std::vector<std::uint32_t>{device::KeyCodes::BACK});  // Backspace stayed in the box

    // Without focus the same key is no longer held back and reaches the screens.
    input->clearFocus();
    key(SDLK_BACKSPACE);
    frame();
    EXPECT_EQ(screenKeys.back(), device::KeyCodes::BACKSPACE);
}

TEST_F(RuntimeInputTest, TheWheelScrollsWhatLiesUnderThePointer) {
    auto scroller = std::make_shared<ui::ScrollContainer>();
    scroller->setSize(200, 100);
    scroller->setPosition(400, 0);
    scroller->addContent(std::make_shared<display::Quad>(200, 1000));
    stage().addChild(scroller);
    frame();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    // SDL carries the wheel's movement as an integer and as a float, and both are set to agree.
    wheel.wheel.preciseY = -2;
    mouse(SDL_MOUSEMOTION, 100, 50);  // beside it: nothing scrolls
    push(wheel);
    // Twenty frames of 16 ms, 320 ms in all, leave time for a scroll to play out before the
    // position is read.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    mouse(SDL_MOUSEMOTION, 500, 50);
    push(wheel);
    for (int i = 0; i < 20; ++i) frame();
    // Two notches move the content by 40 units, 20 for each.
    EXPECT_EQ(scroller->verticalScrollPosition(), 40);
}
