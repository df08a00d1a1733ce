/*
 * Feeds hand-built SDL events to an InputMapper and checks the actions it returns. Each event goes
 * in with the window's size, which turns the fractional finger positions of SDL into pixels, and
 * comes out as a list that may be empty. The mapper remembers the pressed button, the fingers that
 * are down and the window's activity between calls, so the order of calls within a test matters.
 * The tests that call map() each start with a mapper of their own.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/device/InputMapper.hpp"
#include "platform/device/KeyCodes.hpp"

using namespace tavorin::platform::device;
using Kind = InputAction::Kind;

namespace {
SDL_Event key(Uint32 type, SDL_Keycode sym, int repeat = 0) {
    // Zeroing the event leaves the modifiers and other unset fields neutral.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// Sends the events through one mapper in order and keeps the names of the lifecycle actions,
// ignoring other kinds. The mapper is passed by reference so that its state carries over to the
// next call.
std::vector<std::string> lifecycleNames(InputMapper& m, std::initializer_list<Uint8> events) {
    std::vector<std::string> names;
    for (Uint8 what : events)
        for (const auto& a : m.map(window(what), 1280, 720))
            if (a.kind == Kind::Lifecycle) names.push_back(a.text);
    return names;
}
}  // namespace

TEST(InputMapperTest, EscapeAndMouseBackButtonAreTheDeviceBackKey) {
    InputMapper m;
    auto esc = m.map(key(SDL_KEYDOWN, SDLK_ESCAPE), 1280, 720);
    ASSERT_EQ(esc.size(), 1u);
    EXPECT_EQ(esc[0].kind, Kind::KeyDown);
    // The number is written out here and the mouse button below is compared with the constant, so
    // together they also pin the constant's value.
    EXPECT_EQ(esc[0].keyCode, 16777238u);

    auto back = m.map(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5), 1280, 720);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].keyCode, KeyCodes::BACK);

    EXPECT_TRUE(m.map(key(SDL_KEYDOWN, SDLK_ESCAPE, 1), 1280, 720).empty()) << "a held back key fires once";
}

TEST(InputMapperTest, KeyCodesAndFullScreenToggle) {
    // Letters are reported by their capital: SDLK_a is 97 and becomes 65. Return and the digits
    // keep their ASCII value, while F2 gets a code that differs from SDL's.
    EXPECT_EQ(InputMapper::keyCodeFor(SDLK_a), 65u);
    EXPECT_EQ(InputMapper::keyCodeFor(SDLK_RETURN), 13u);
    EXPECT_EQ(InputMapper::keyCodeFor(SDLK_5), 53u);
    EXPECT_EQ(InputMapper::keyCodeFor(SDLK_F2), 113u);
    InputMapper m;
    auto f11 = m.map(key(SDL_KEYDOWN, SDLK_F11), 1280, 720);
    ASSERT_EQ(f11.size(), 1u);
    EXPECT_EQ(f11[0].kind, Kind::ToggleFullScreen);
    // The toggle belongs to the press; if the release also produced one, a single keystroke would
    // switch twice.
    EXPECT_TRUE(m.map(key(SDL_KEYUP, SDLK_F11), 1280, 720).empty());
}

TEST(InputMapperTest, LifecycleNotificationsAreReportedOncePerChange) {
    InputMapper m;
    // The second loss of focus changes nothing and is dropped.
    EXPECT_EQ(lifecycleNames(m, {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST}),
              std::vector<std::string>{"deactivate"});
    EXPECT_EQ(lifecycleNames(m, {SDL_WINDOWEVENT_FOCUS_GAINED}), std::vector<std::string>{"activate"});
    // The mapper is active at this point, so minimizing has to deactivate first and suspend
    // second.
    EXPECT_EQ(lifecycleNames(m, {SDL_WINDOWEVENT_MINIMIZED}), (std::vector<std::string>{"deactivate", "suspend"}));
    // Restoring and regaining focus arrive as two events but amount to one change, so one
    // "activate" comes out.
    EXPECT_EQ(lifecycleNames(m, {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}),
              std::vector<std::string>{"activate"});
    EXPECT_EQ(lifecycleNames(m, {SDL_WINDOWEVENT_CLOSE}), std::vector<std::string>{"exiting"});
    EXPECT_TRUE(lifecycleNames(m, {SDL_WINDOWEVENT_FOCUS_LOST}).empty()) << "nothing after exiting";
}

TEST(InputMapperTest, MouseBecomesPointerZeroWithPhases) {
    InputMapper m;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 20;
    // With no button down, motion is a hover. The very same event is sent again after the press
    // and becomes a move.
    EXPECT_EQ(m.map(move, 1280, 720).at(0).kind, Kind::PointerHover);
    EXPECT_EQ(m.map(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), 1280, 720).at(0).kind,
              Kind::PointerBegan);
    auto moved = m.map(move, 1280, 720);
    EXPECT_EQ(moved.at(0).kind, Kind::PointerMoved);
    EXPECT_FLOAT_EQ(moved.at(0).x, 10);
    EXPECT_EQ(m.map(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), 1280, 720).at(0).kind, Kind::PointerEnded);
    SDL_Event synthetic = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    // SDL also makes mouse events out of touches and marks them with this id; mapping them too
    // would report one touch as two pointers.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(m.map(synthetic, 1280, 720).empty()) << "touch is taken from the finger events alone";
}

TEST(InputMapperTest, FingersGetTheirOwnPointerIdsInWindowPixels) {
    InputMapper m;
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    auto a = m.map(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), 1280, 720).at(0);
    auto b = m.map(finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f), 1280, 720).at(0);
    EXPECT_EQ(a.kind, Kind::PointerBegan);
    // Two fingers down at once need different ids, and neither may collide with the mouse, which
    // is pointer 0.
    EXPECT_NE(a.pointerId, b.pointerId);
    EXPECT_NE(a.pointerId, 0);
    // 0.5 x 1280 = 640 across and 0.25 x 720 = 180 down.
    EXPECT_FLOAT_EQ(a.x, 640);
    EXPECT_FLOAT_EQ(a.y, 180);
    auto up = m.map(finger(SDL_FINGERUP, 77, 0.5f, 0.25f), 1280, 720).at(0);
    EXPECT_EQ(up.kind, Kind::PointerEnded);
    // The release carries the id given at the press, so a listener can match the two.
    EXPECT_EQ(up.pointerId, a.pointerId);
    EXPECT_TRUE(m.map(finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), 1280, 720).empty()) << "an ended finger is gone";
}

TEST(InputMapperTest, EditingKeysCarryTheirModifiers) {
    EXPECT_EQ(InputMapper::keyCodeFor(SDLK_HOME), KeyCodes::HOME);
    EXPECT_EQ(InputMapper::keyCodeFor(SDLK_END), KeyCodes::END);
    InputMapper m;
    SDL_Event shiftLeft = key(SDL_KEYDOWN, SDLK_LEFT);
    // The left Shift here and the right Ctrl below show that a key on one side is enough to set
    // the flag.
    shiftLeft.key.keysym.mod = KMOD_LSHIFT;
    const auto a = m.map(shiftLeft, 1280, 720).at(0);
    EXPECT_EQ(a.keyCode, KeyCodes::LEFT);
    EXPECT_TRUE(a.shift);
    EXPECT_FALSE(a.ctrl);
    SDL_Event ctrlA = key(SDL_KEYDOWN, SDLK_a);
    ctrlA.key.keysym.mod = KMOD_RCTRL;
    EXPECT_TRUE(m.map(ctrlA, 1280, 720).at(0).ctrl);
    // Held, editing keys repeat (the back key does not).
    EXPECT_EQ(m.map(key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), 1280, 720).size(), 1u);
}
