/*
 * Checks how a stage derives its size from the viewport and how it hands elapsed time to the
 * display tree. Changing the viewport recomputes width and scale and sends a resize event, while
 * advanceTime sends enterFrame to listening objects that are on the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayTestSupport.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;

TEST(StageTest, IsAlways400HighAndAsWideAsTheViewportsAspect) {
    core::ManualTimeSource clock;
    const struct {
        int w, h;
        float width, scale;
    } cases[] = {
        {1280, 720, 711.111f, 1.8f}, {2560, 1600, 640, 4},   {960, 640, 600, 1.6f},
        {1920, 1080, 711.111f, 2.7f}, {2048, 1536, 533.333f, 3.84f}, {720, 1280, 225, 3.2f},
    };
    for (const auto& c : cases) {
        Stage stage(clock, c.w, c.h);
        // Width is 400 x w / h and the scale is h / 400: 1280 x 720 gives 711.111 and 1.8, the
        // upright 720 x 1280 gives 225 and 3.2.
        EXPECT_NEAR(stage.stageWidth(), c.width, 1e-3) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(stage.stageHeight(), 400);
        EXPECT_NEAR(stage.contentScaleFactor(), c.scale, 1e-5);
    }

    Stage stage(clock, 1280, 720);
    int resizes = 0;
    stage.addEventListener("resize", [&](core::Event&) { ++resizes; });
    stage.setViewport(960, 640);
    stage.setViewport(960, 640);  // unchanged: no event
    support::LogCapture log;
    // A height of zero leaves no aspect to compute. The call is logged, sends no event and keeps
    // the 600 units that came from 960 x 640.
    stage.setViewport(960, 0);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(log.count("viewport 960 x 0 refused"), 1);
    EXPECT_FLOAT_EQ(stage.stageWidth(), 600);
}

TEST(StageTest, EnterFrameReachesListenersOnTheStageParentsFirst) {
    core::ManualTimeSource clock;
    Stage stage(clock, 800, 400);
    std::vector<std::string> order;
    auto listen = [&order](DisplayObject& o, const std::string& name) {
        // The name is captured by copy because the parameter is gone when the event fires.
        // Duration counts microseconds, so 16 ms shows up as 16000.
        o.addEventListener("enterFrame", [&order, name](core::Event& e) {
            order.push_back(name + "@" + std::to_string(e.dataAs<core::Duration>()->count()));
        });
    };
    auto panel = stage.addChild(std::make_shared<Sprite>());
    auto first = panel->addChild(std::make_shared<Quad>(1, 1));
    auto second = stage.addChild(std::make_shared<Quad>(1, 1));
    panel->addChild(std::make_shared<Quad>(1, 1));  // not listening
    listen(stage, "stage");
    // Listeners are added to first before panel, so the expected order can only come from the
    // tree, not from registration.
    listen(*first, "first");
    listen(*panel, "panel");
    listen(*second, "second");
    Sprite offStage;
    listen(offStage, "off");

    stage.advanceTime(core::Milliseconds(16));
    EXPECT_EQ(order, (std::vector<std::string>{"stage@16000", "panel@16000", "first@16000", "second@16000"}));

    // A listener that takes a later object off the stage spares it this frame's event.
    order.clear();
    // The test still holds second, so it misses the event because it left the stage, not because
    // it was destroyed.
    first->addEventListener("enterFrame", [&](core::Event&) { second->removeFromParent(); });
    stage.advanceTime(core::Milliseconds(20));
    EXPECT_EQ(order, (std::vector<std::string>{"stage@20000", "panel@20000", "first@20000"}));
}
