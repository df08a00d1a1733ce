/*
 * Pins down the number, colour and scale helpers of Utils with values worked out by hand. The
 * random helper is tested twice: scripted draws fix the exact result, then a seeded generator
 * shows which values turn up over many draws. The other tests call the helpers directly, the last
 * one on a small tree of sprites. The tests share no state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ScriptedRandom.hpp"
#include "platform/display/Sprite.hpp"
#include "utils/Utils.hpp"

using tavorin::utils::RandomGenerator;
using tavorin::utils::Utils;
using tavorin::utils::test::kJustBelowOne;
using tavorin::utils::test::ScriptedRandom;

TEST(UtilsTest, RandomNumberGivesWholeNumbersFromLowToHighBothIncluded) {
    struct Case {
        double low, high, draw, expected;
    };
    const Case cases[] = {
        {-3, 3, 0, -3},
        {-3, 3, kJustBelowOne, 3},
        {-3, 3, 0.5, 0},
        {0, 1, 0.49, 0},
        {0, 1, 0.5, 1},
        {50, 150, kJustBelowOne, 150},
        // Fractional bounds give low or low + 1: -j or 1 - j, the second with chance 2j / (1 + 2j).
        {-0.25, 0.25, 0.66, -0.25},
        {-0.25, 0.25, 0.67, 0.75},
    };
    // The expected values fit low + floor(draw x (high - low + 1)): for -3 to 3 at 0.5 that is -3
    // + floor(3.5) = 0.
    for (const Case& c : cases) {
        ScriptedRandom random{c.draw};
        EXPECT_DOUBLE_EQ(Utils::RandomNumber(random, c.low, c.high), c.expected)
            << c.low << ".." << c.high << " at " << c.draw;
    }
    RandomGenerator random(7);
    std::set<double> seen, seenDefault;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(Utils::RandomNumber(random, -3, 3));
        seenDefault.insert(Utils::RandomNumber(random));
    }
    // Comparing whole sets checks both sides: nothing outside the range came up, and nothing
    // inside it was missed.
    EXPECT_EQ(seen, (std::set<double>{-3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(seenDefault, (std::set<double>{0, 1}));
}

TEST(UtilsTest, RangesDistancesAndPercentages) {
    // The arguments are value, middle and reach: 10 with reach 5 accepts 5 to 15, both ends
    // included.
    EXPECT_TRUE(Utils::InRange(5, 10, 5));
    EXPECT_TRUE(Utils::InRange(15, 10, 5));
    EXPECT_FALSE(Utils::InRange(4.9, 10, 5));
    EXPECT_FALSE(Utils::InRange(15.1, 10, 5));
    // (1, 2) to (4, 6): both x coordinates come first.
    EXPECT_DOUBLE_EQ(Utils::DistanceTwoPoints(1, 4, 2, 6), 5);
    EXPECT_DOUBLE_EQ(Utils::GetPercentWithinRange(-50, 50, 0), 50);
    // The result isn't clamped: 250 in 0..200 gives 125, and 10 in 20..40 gives (10 - 20) / 20 =
    // -50 percent.
    EXPECT_DOUBLE_EQ(Utils::GetPercentWithinRange(0, 200, 250), 125);
    EXPECT_DOUBLE_EQ(Utils::GetPercentWithinRange(20, 40, 10), -50);
}

TEST(UtilsTest, ColoursBlendRedAndBlueTogetherAndGreenApart) {
    struct Case {
        int a, b;
        double lerp;
        int expected;
    };
    // Results are cut, not rounded: at 0.5 the weight is 128, and 255 x 128 >> 8 = 127 = 0x7F.
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 0.5, 0x7F7F7F},
        {0x3DFD1E, 0xEA0000, 0, 0x3DFD1E},
        {0x3DFD1E, 0xEA0000, 1, 0xEA0000},
        {0xFFFFFF, 0x000000, 0.25, 0xBFBFBF},
        // w = int(256 x 0.3) = 76: red (0x10 x 180 + 0xF0 x 76) >> 8 = 82, green 0x80 x 180 >> 8 = 90.
        {0x108000, 0xF00000, 0.3, (82 << 16) | (90 << 8)},
        // The top byte never survives.
        {static_cast<int>(0xFF123456u), 0x000000, 0, 0x123456},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::InterpolateColorsCompact(c.a, c.b, c.lerp), c.expected)
            << std::hex << c.a << " " << c.b << " " << c.lerp;
}

TEST(UtilsTest, ScaleToStageMultipliesTheHorizontalScalesUpToTheRoot) {
    using tavorin::platform::display::Sprite;
    auto root = std::make_shared<Sprite>();
    auto middle = root->addChild(std::make_shared<Sprite>());
    auto leaf = middle->addChild(std::make_shared<Sprite>());
    root->setScaleX(2);
    middle->setScaleX(0.5);
    middle->setScaleY(10);  // vertical scales don't count
    leaf->setScaleX(3);
    // The object's own scale counts too: 3 x 0.5 x 2 = 3.
    EXPECT_DOUBLE_EQ(Utils::GetScaleValueOfObjectToStage(*leaf), 3);
    EXPECT_DOUBLE_EQ(Utils::GetScaleValueOfObjectToStage(*middle), 1);
    // A change at the root must show in the next call, so a remembered result would fail here.
    root->setScaleX(4);
    EXPECT_DOUBLE_EQ(Utils::GetScaleValueOfObjectToStage(*leaf), 6);
}
