#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.hpp"

namespace tavorin::platform::ui {

// Screens registered under ids, one shown at a time, each sized to the navigator (or to the
// stage when the navigator has no size of its own). A change of screen goes through the
// transition, when one is set: it animates the old screen out and the new one in and calls
// back when done, and only then does the old screen leave. A change asked for while a
// transition runs takes the screens as they are: the screen that was leaving leaves at once.
// Screens given as objects stay the caller's and are kept between showings; screens made by a
// factory are made at each showing and disposed when they leave. Events: "change" when the
// active screen changes, "transitionStart" and "transitionComplete".
class ScreenNavigator : public Control {
public:
    using ScreenFactory = std::function<std::shared_ptr<display::DisplayObject>()>;
    using Transition =
        std::function<void(display::DisplayObject* oldScreen, display::DisplayObject* newScreen, std::function<void()> onComplete)>;
    static inline const std::string TRANSITION_START = "transitionStart";
    static inline const std::string TRANSITION_COMPLETE = "transitionComplete";

    ScreenNavigator();
    ~ScreenNavigator() override;

    virtual void addScreen(const std::string& id, std::shared_ptr<display::DisplayObject> screen);
    virtual void addScreen(const std::string& id, ScreenFactory factory);
    void removeScreen(const std::string& id);
    void removeAllScreens();
    bool hasScreen(const std::string& id) const { return items_.count(id) != 0; }
    // The ids of the registered screens appended to result; the navigator's own order is by id.
    virtual std::vector<std::string> getScreenIDs(std::vector<std::string> result = {}) const;

    // The screen now shown, or nullptr (with a log line) for an id never registered.
    display::DisplayObject* showScreen(const std::string& id);
    // Shows no screen (through the transition).
    void clearScreen();
    const std::string& activeScreenID() const { return activeID_; }
    display::DisplayObject* activeScreen() const { return active_.get(); }
    bool isTransitionActive() const { return transitionActive_; }

    void setTransition(Transition transition) { transition_ = std::move(transition); }

    void Dispose() override;

protected:
    void draw() override;

private:
    struct Item {
        std::shared_ptr<display::DisplayObject> screen;
        ScreenFactory factory;
    };

    void change(const std::string& id, std::shared_ptr<display::DisplayObject> next);
    void completeTransition();
    void release(std::shared_ptr<display::DisplayObject>& screen, const std::string& id);
    void sizeScreen(display::DisplayObject& screen);

    std::map<std::string, Item> items_;
    std::string activeID_;
    std::shared_ptr<display::DisplayObject> active_;
    std::string leavingID_;
    std::shared_ptr<display::DisplayObject> leaving_;
    Transition transition_;
    bool transitionActive_ = false;
    unsigned transitionToken_ = 0;
};

}  // namespace tavorin::platform::ui
