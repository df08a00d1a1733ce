#pragma once

#include <string>

namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::interfaces {

// What the home screen needs of its background film, whose timeline holds every menu scene:
// loop a stretch, seek, and be told when playback reaches a time. Times are seconds of the
// film. Its events, without payload, come from displayObject(): OPEN once the first picture
// is up, RESIZE when the picture's size is known or changes, TRIGGERED when an asked time was
// reached, CLOSE when the film cannot be played (so the caller can put a still picture in
// its place).
class IVideoNavigation {
public:
    static inline const std::string OPEN = "open";
    static inline const std::string TRIGGERED = "triggered";
    static inline const std::string RESIZE = "resize";
    static inline const std::string CLOSE = "close";

    // How far ahead of an asked time or of a loop's end playback counts as there.
    static constexpr double TIME_MARGIN = 0.05;

    virtual ~IVideoNavigation() = default;

    virtual void SetLoop(double start, double end) = 0;
    virtual void RemoveLoop() = 0;
    virtual void Goto(double time) = 0;
    // One TRIGGERED once playback has reached `time` - TIME_MARGIN, tested from 0.1 s after
    // the call; a new request replaces the last.
    virtual void AskTrigger(double time) = 0;
    virtual void dispose() = 0;
    virtual void start() = 0;
    // Freezes the picture and stops the tests of triggers; the film's own time goes on.
    virtual void pause() = 0;
    virtual bool IsInLoop() const = 0;

    // The picture to add to the display tree, and the dispatcher of the events above.
    virtual platform::display::DisplayObject& displayObject() = 0;
};

}  // namespace tavorin::interfaces
