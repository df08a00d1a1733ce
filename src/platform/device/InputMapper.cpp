/*
 * Translates one SDL event at a time into zero or more actions, appended to a list in the order
 * they must be handled. Window events pass through the lifecycle tracker, which drops repeats, and
 * keys pass through the code table. The mapper remembers the left button and the fingers that are
 * down between calls, so one instance has to see the whole event stream in order.
 */
#include "platform/device/InputMapper.hpp"

#include <SDL.h>

#include "platform/device/KeyCodes.hpp"

namespace tavorin::platform::device {

namespace {
InputAction pointer(InputAction::Kind kind, int id, float x, float y) {
    InputAction a(kind);
    a.pointerId = id;
    a.x = x;
    a.y = y;
    return a;
}
}  // namespace

// Returns 0 for a key the game has no code for, and mapKey() then drops the event.
std::uint32_t InputMapper::keyCodeFor(std::int32_t sdlKey) {
    // SDL names letter keys by their lower-case characters, while the game compares upper-case
    // ones: SDLK_c becomes 'A' + 2 = 67.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<std::uint32_t>('A' + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<std::uint32_t>(sdlKey);
    // F1 to F12 become 112 to 123, so F11 gives 112 + 10 = 122, the value of KeyCodes::F11.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return 112u + static_cast<std::uint32_t>(sdlKey - SDLK_F1);
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCodes::BACK;
        case SDLK_MENU: return KeyCodes::MENU;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCodes::ENTER;
        case SDLK_SPACE: return KeyCodes::SPACE;
        case SDLK_BACKSPACE: return KeyCodes::BACKSPACE;
        case SDLK_TAB: return KeyCodes::TAB;
        case SDLK_LEFT: return KeyCodes::LEFT;
        case SDLK_UP: return KeyCodes::UP;
        case SDLK_RIGHT: return KeyCodes::RIGHT;
        case SDLK_DOWN: return KeyCodes::DOWN;
        case SDLK_DELETE: return KeyCodes::DELETE;
        case SDLK_HOME: return KeyCodes::HOME;
        case SDLK_END: return KeyCodes::END;
        default: return 0;
    }
}

// One signal may give several names: minimizing an active window yields "deactivate" and then
// "suspend", each as its own action.
void InputMapper::lifecycle(LifecycleTracker::Signal signal, std::vector<InputAction>& out) {
    for (auto& name : lifecycle_.onSignal(signal)) {
        InputAction a(InputAction::Kind::Lifecycle);
        a.text = std::move(name);
        out.push_back(std::move(a));
    }
}

void InputMapper::mapWindowEvent(const SDL_Event& event, std::vector<InputAction>& out) {
    using S = LifecycleTracker::Signal;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle(S::FocusLost, out); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle(S::FocusGained, out); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: lifecycle(S::Minimized, out); break;
        case SDL_WINDOWEVENT_RESTORED: lifecycle(S::Restored, out); break;
        case SDL_WINDOWEVENT_CLOSE: lifecycle(S::Close, out); break;
        // SDL sends this for every size change, whether made by the user or by the program, so
        // SDL_WINDOWEVENT_RESIZED needs no case of its own.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            InputAction a(InputAction::Kind::Resize);
            a.x = static_cast<float>(event.window.data1);
            a.y = static_cast<float>(event.window.data2);
            out.push_back(a);
            break;
        }
        default: break;
    }
}

void InputMapper::mapKey(const SDL_Event& event, bool down, std::vector<InputAction>& out) {
    const std::uint32_t code = keyCodeFor(event.key.keysym.sym);
    if (code == 0) return;
    // Holding the back key or F11 must not fire them again and again.
    const bool once = code == KeyCodes::BACK || code == KeyCodes::F11;
    // Other keys keep their repeats, so holding an arrow or backspace goes on producing KeyDown.
    if (event.key.repeat != 0 && once) return;
    // F11 is used up here: the press becomes the toggle and the release vanishes, so no listener
    // gets it as a key.
    if (code == KeyCodes::F11) {
        if (down) out.push_back(InputAction(InputAction::Kind::ToggleFullScreen));
        return;
    }
    InputAction a(down ? InputAction::Kind::KeyDown : InputAction::Kind::KeyUp);
    a.keyCode = code;
    // The mask covers both the left and the right key.
    a.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    a.ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
    out.push_back(a);
}

std::vector<InputAction> InputMapper::map(const SDL_Event& event, int windowWidth, int windowHeight) {
    using K = InputAction::Kind;
    std::vector<InputAction> out;
    switch (event.type) {
        // Closing the last window usually brings both a window close and SDL_QUIT; the tracker
        // reports "exiting" only for the first.
        case SDL_QUIT: lifecycle(LifecycleTracker::Signal::Close, out); break;
        case SDL_WINDOWEVENT: mapWindowEvent(event, out); break;
        case SDL_KEYDOWN: mapKey(event, true, out); break;
        case SDL_KEYUP: mapKey(event, false, out); break;
        case SDL_TEXTINPUT: {
            InputAction a(K::Text);
            a.text = event.text.text;
            out.push_back(std::move(a));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The mouse's back button takes the form of a key, without modifiers, so that
            // listeners handle it just like Escape.
            if (event.button.button == SDL_BUTTON_X1) {
                InputAction a(down ? K::KeyDown : K::KeyUp);
                a.keyCode = KeyCodes::BACK;
                out.push_back(a);
                break;
            }
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Only the left button gets this far, so moving with another button held still counts
            // as hovering.
            mouseDown_ = down;
            out.push_back(pointer(down ? K::PointerBegan : K::PointerEnded, 0, static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y)));
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(pointer(mouseDown_ ? K::PointerMoved : K::PointerHover, 0, static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            InputAction a(K::Wheel);
            a.x = event.wheel.preciseX;
            a.y = event.wheel.preciseY;
            out.push_back(a);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            // Each touch gets a new number, even from the same finger: lifting and touching again
            // gives 2 after 1. The count starts at 1 because 0 is the mouse.
            if (event.type == SDL_FINGERDOWN) fingers_[finger] = nextFinger_++;
            auto it = fingers_.find(finger);
            if (it == fingers_.end()) break;  // a finger that went down before we were listening
            const K kind = event.type == SDL_FINGERDOWN ? K::PointerBegan
                           : event.type == SDL_FINGERUP ? K::PointerEnded
                                                        : K::PointerMoved;
            // SDL gives finger positions as fractions of the window: 0.25 across an 800 pixel wide
            // window is x = 200, the same scale as the mouse events use.
            out.push_back(pointer(kind, it->second, event.tfinger.x * static_cast<float>(windowWidth),
                                  event.tfinger.y * static_cast<float>(windowHeight)));
            // Erased only after the action has taken its pointer id from the entry. SDL may use
            // the finger id again for a later touch.
            if (event.type == SDL_FINGERUP) fingers_.erase(it);
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace tavorin::platform::device
