/*
 * Checks that an event reaches the listeners of the dispatcher it is sent on and not those of the
 * others, even where two event names are the same string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/HudEvent.hpp"
#include "events/StageMessageEvent.hpp"
#include "platform/core/EventDispatcher.hpp"

using namespace tavorin::events;
using tavorin::platform::core::Event;
using tavorin::platform::core::EventDispatcher;

// The open request and the close notice of the options panel share one string; what tells
// them apart is the object each is dispatched on.
TEST(EventsTest, EventsOfOneStringAreKeptApartByTheObjectTheyAreDispatchedOn) {
    EventDispatcher topPanel;
    EventDispatcher optionsPanel;
    EventDispatcher popup;
    std::vector<std::string> heard;
    topPanel.addEventListener(HudEvent::OPENOPTIONSPANEL, [&](Event& e) {
        heard.push_back(std::string("open") + (static_cast<HudEvent&>(e).params ? " with params" : ""));
    });
    optionsPanel.addEventListener(HudEvent::CLOSEOPTIONSPANEL, [&](Event& e) {
        // The params are read without a check, so a close event has to carry them; the open
        // listener above also accepts an event without.
        heard.push_back(static_cast<HudEvent&>(e).params->OverPanelQuit ? "quit" : "resume");
    });
    popup.addEventListener(StageMessageEvent::BUTTON_CLICKED, [&](Event& e) {
        heard.push_back("button " + static_cast<StageMessageEvent&>(e).buttonClicked.value_or("none"));
    });

    HudEvent open(HudEvent::OPENOPTIONSPANEL);
    topPanel.dispatchEvent(open);
    HudEventParams quit;
    quit.OverPanelQuit = true;
    HudEvent close(HudEvent::CLOSEOPTIONSPANEL, quit);
    optionsPanel.dispatchEvent(close);
    StageMessageEvent pressed(StageMessageEvent::BUTTON_CLICKED, "START GAME");
    popup.dispatchEvent(pressed);

    EXPECT_EQ(heard, (std::vector<std::string>{"open", "quit", "button START GAME"}));
    // With equal strings the name does not tell which event class arrived. The casts in the
    // listeners hold because each dispatcher is sent one class here.
    EXPECT_EQ(HudEvent::BUTTON_CLICKED, StageMessageEvent::BUTTON_CLICKED);
    EXPECT_FALSE(open.bubbles());
}
