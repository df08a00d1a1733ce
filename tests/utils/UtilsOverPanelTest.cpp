#include <gtest/gtest.h>

#include <memory>

#include "../platform/ui/UiTestSupport.hpp"
#include "interfaces/hud/OverPanelBase.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "utils/Utils.hpp"

using namespace tavorin;
using utils::Utils;

namespace {

// A panel whose back is a quad of the given size, which is also its Width and Height.
class BackPanel : public interfaces::hud::OverPanelBase {
public:
    BackPanel(float width, float height) : back_(addChild(std::make_shared<platform::display::Quad>(width, height))) {}
    double Width() const override { return back_->width(); }
    double Height() const override { return back_->height(); }
    platform::display::DisplayObject& PanelArmature() override { return *back_; }

private:
    std::shared_ptr<platform::display::Quad> back_;
};

using OverPanelTest = platform::ui::support::UiTest;

}  // namespace

// The stage is 800 x 400, so a panel fits at most 800 x 340.
TEST_F(OverPanelTest, ThePanelIsScaledToFitAndPlacedAboveTheMiddle) {
    struct Case {
        float width, height, ownScale;
        double maxWidth, maxHeight;
        float scale, x, y;
    };
    const Case cases[] = {
        {1600, 800, 1, 10000, 10000, 0.425f, 60, 64},      // twice the stage: the width and 0.85 of the height
        {100, 100, 1, 200, 150, 1.5f, 325, 140},           // a small panel grows to the smaller maximum
        {100, 1000, 0.3f, 800, 400, 340.0f / 300, 400 - 100 * (340.0f / 300) / 2, 10},  // taller than allowed: top at 10
    };
    for (const Case& c : cases) {
        auto panel = std::make_shared<BackPanel>(c.width, c.height);
        panel->setScale(c.ownScale);
        Utils::ShowOverPanel(*stage, panel, c.maxWidth, c.maxHeight);
        EXPECT_FLOAT_EQ(panel->scaleX(), c.scale) << c.width;
        EXPECT_FLOAT_EQ(panel->scaleY(), c.scale) << c.width;
        EXPECT_FLOAT_EQ(panel->x(), c.x) << c.width;
        EXPECT_FLOAT_EQ(panel->y(), c.y) << c.width;
        auto& popUps = platform::ui::PopUpManager::forStage(*stage);
        ASSERT_TRUE(popUps.isPopUp(*panel));
        EXPECT_EQ(popUps.topModalPopUp(), panel.get());
        const int index = panel->parent()->getChildIndex(panel.get());
        ASSERT_GT(index, 0);
        EXPECT_FLOAT_EQ(panel->parent()->getChildAt(index - 1)->alpha(), 0.8f) << "the very-back overlay";
        frame();
        EXPECT_FLOAT_EQ(panel->x(), c.x) << "not centred by the pop-up layer";
        popUps.removePopUp(*panel);
    }
}
