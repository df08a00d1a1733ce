/*
 * Drives a digit counter on a test stage and reads it back through its text cells. The counter
 * keeps two layers of cells, dim zeros below and lit digits above, which the tests reach by child
 * index. Numbers go in through SetNumber with a duration, and the stage's frames carry a timed
 * count forward, so timed checks must run frames before they read the digits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../platform/ui/UiTestSupport.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "utils/DigitalText.hpp"

using namespace tavorin;
using platform::display::TextField;
using utils::DigitalText;

namespace {

class DigitalTextTest : public platform::ui::support::UiTest {
protected:
    // Adding the counter to the stage matters for timed counts, which advance only as the test
    // runs frames.
    std::shared_ptr<DigitalText> counter(int digits = 3) {
        auto c = std::make_shared<DigitalText>(format(12, 0x59F9FD), 30, 20, digits, 1.5f, 1.9f);
        stage->addChild(c);
        return c;
    }
    // Layer 0 holds the dim cells and layer 1 the lit ones. The casts are unchecked, so a change
    // to the counter's child order or types breaks this helper without a compile error.
    static TextField& cell(DigitalText& c, int layer, int digit) {
        auto& cells = static_cast<platform::display::Sprite&>(*c.getChildAt(layer));
        return static_cast<TextField&>(*cells.getChildAt(digit));
    }
};

}  // namespace

TEST_F(DigitalTextTest, AFreshCounterShowsZerosLitOverDimCells) {
    auto c = counter();
    EXPECT_EQ(c->shownDigits(), "000");
    for (int digit = 0; digit < 3; ++digit) {
        const TextField& dim = cell(*c, 0, digit);
        const TextField& lit = cell(*c, 1, digit);
        EXPECT_EQ(dim.text(), "0");
        EXPECT_EQ(dim.color(), DigitalText::DIM_COLOR);
        EXPECT_EQ(lit.color(), 0x59F9FDu);
        EXPECT_FLOAT_EQ(lit.fontSize(), 40) << "the counter's own size, not the format's";
        EXPECT_EQ(lit.hAlign(), platform::display::HAlign::Right);
        EXPECT_FALSE(lit.touchable());
        EXPECT_FLOAT_EQ(dim.x(), lit.x());
    }
}

TEST_F(DigitalTextTest, ValuesAreRoundedPaddedAndCutToTheDigits) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{5, "005"}, {2.5, "003"}, {42.49, "042"}, {999, "999"}, {1234, "123"}, {0, "000"}};
    // One counter serves all the cases, so each value must fully replace the one before. A half
    // goes up, 2.5 to 3, and a number too long keeps its leading digits, 1234 giving 123.
    auto c = counter();
    for (const auto& v : cases) {
        c->SetNumber(v.value, 0);
        EXPECT_EQ(c->shownDigits(), v.shown) << v.value;
    }
    for (int digit = 0; digit < 3; ++digit) EXPECT_EQ(cell(*c, 0, digit).text(), "0") << "the dim cells never change";
}

TEST_F(DigitalTextTest, TheCountEasesOutOnTheStagesClock) {
    auto c = counter(4);
    c->SetNumber(200, 1);
    frame(500);
    // Halfway through the second a linear count would stand at 100. Easing out gives 1 - 0.5 x 0.5
    // = 0.75 of the way, so 150.
    EXPECT_EQ(c->shownDigits(), "0150");
    c->SetNumber(100, 1);
    // A new target in mid-count starts from the number reached, not from the old target of 200.
    EXPECT_DOUBLE_EQ(c->transitNumber, 150);
    frame(1000);
    EXPECT_EQ(c->shownDigits(), "0100");
}

TEST_F(DigitalTextTest, DigitsStandTheirDistanceApartScaledToTheBox) {
    auto c = counter();
    TextField& first = cell(*c, 1, 0);
    TextField& second = cell(*c, 1, 1);
    const auto drawn = first.textBounds();
    const float scale = 20 * 1.5f / drawn.height;  // the box is 20 high, the digit 1.5 times that
    EXPECT_FLOAT_EQ(first.scaleX(), scale);
    EXPECT_FLOAT_EQ(first.scaleY(), scale);
    EXPECT_FLOAT_EQ(first.x(), 0);
    // The step between digits comes from the unscaled drawn width: a digit drawn 19 wide would put
    // the next one at 10.
    EXPECT_FLOAT_EQ(second.x(), drawn.width / 1.9f);
    EXPECT_FLOAT_EQ(first.width(), drawn.width + 5);
}

TEST_F(DigitalTextTest, DisposeFreesTheCellsAndStopsTheCount) {
    auto c = counter();
    c->SetNumber(300, 1);
    frame(100);
    c->Dispose();
    // A full second of frames, enough for the count to have finished had it still been running.
    frames(10, 100);
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(c->shownDigits(), "");
}
