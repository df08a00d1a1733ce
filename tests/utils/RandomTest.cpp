/*
 * Checks a seeded generator and the helpers that turn its draws into a number in a range or a
 * weighted choice. Exact cases use a scripted generator whose draws are listed in the test, so
 * each boundary can be hit on purpose. A weighted pick sorts the list it is given and lays the
 * weights end to end, then takes the item whose stretch holds the draw. The last test uses the
 * real generator to check the proportions over many picks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScriptedRandom.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "utils/Random.hpp"

using tavorin::utils::Random;
using tavorin::utils::RandomGenerator;
using tavorin::utils::RandomItem;
using tavorin::utils::test::kJustBelowOne;
using tavorin::utils::test::ScriptedRandom;

namespace {

using Items = std::vector<RandomItem<std::string>>;

// Keeps the order of the input, which matters because the tests compare it with the order after a
// pick. Fractional weights pass through here and are cut to whole numbers by the item.
Items MakeItems(const std::vector<std::pair<std::string, double>>& weights) {
    Items items;
    for (const auto& [name, weight] : weights) items.emplace_back(name, weight);
    return items;
}

std::vector<std::string> Names(const Items& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.GetObject());
    return names;
}

}  // namespace

TEST(RandomTest, TheGeneratorReplaysFromItsSeedAndStaysBelowOne) {
    RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.Next();
        EXPECT_EQ(x, b.Next());
        // Once a difference is found the short circuit stops drawing from c. That does no harm,
        // since one difference is all the test needs.
        differs = differs || x != c.Next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.seed(), 42u);
}

TEST(RandomTest, NumberByMinMaxSpansMinIncludedToMaxExcluded) {
    struct Case {
        double min, max, draw, expected;
    };
    // The result is min + (max - min) x draw: for -3 to 3 at 0.25 that is -3 + 6 x 0.25 = -1.5.
    const Case cases[] = {
        {0, 10, 0, 0},
        {0, 10, 0.5, 5},
        {-3, 3, 0.25, -1.5},
        {78, 90, 0.75, 87},
        {5, 5, 0.5, 5},  // an empty stretch gives its one value
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.draw};
        EXPECT_DOUBLE_EQ(Random::GetRandomNumberByMinMax(random, c.min, c.max), c.expected)
            << c.min << ".." << c.max << " at " << c.draw;
    }
    // 100 + 200 x (1 - 2^-53) rounds to 300 in doubles; the draw must still stay below max.
    ScriptedRandom top{kJustBelowOne};
    EXPECT_LT(Random::GetRandomNumberByMinMax(top, 100, 300), 300);
}

// Weights 2, 2, 4 and 8 (sum 16, smallest 2): the draw r = 2 + 16 x u falls in the first
// stretch [2, 4), the second [4, 6), the 4's [6, 10) or the 8's [10, 18).
TEST(RandomTest, WeightedPickTakesTheItemWhoseStretchHoldsTheDraw) {
    struct Case {
        double draw;
        const char* picked;
    };
    // Each boundary belongs to the stretch that starts there: 0.125 gives r = 4, the second 2,
    // while the double just below stays with the first. For the largest draw the sum 2 + 16u
    // rounds to 18 in doubles, the very end of the last stretch, and the pick must still be the 8.
    const Case cases[] = {
        {0, "first2"},
        {0.125 - 0x1.0p-53, "first2"},
        {0.125, "second2"},
        {0.25, "four"},
        {0.5 - 0x1.0p-53, "four"},
        {0.5, "eight"},
        {kJustBelowOne, "eight"},
    };
    for (const Case& c : cases) {
        // Built anew for each case because the pick reorders the list, and given unsorted so that
        // the sort has work to do.
        Items items = MakeItems({{"eight", 8}, {"first2", 2}, {"four", 4}, {"second2", 2}});
        ScriptedRandom random{c.draw};
        const auto* picked = Random::GetRandomItemByProbability(random, items);
        ASSERT_NE(picked, nullptr) << c.draw;
        EXPECT_EQ(picked->GetObject(), c.picked) << "draw " << c.draw;
        EXPECT_EQ(random.used(), 1u) << "one draw per pick";
        // The two equal weights show that the sort is stable. An unstable one could swap them and
        // change which item a draw picks.
        EXPECT_EQ(Names(items), (std::vector<std::string>{"first2", "second2", "four", "eight"}))
            << "sorted by weight in place, equal weights in their order";
    }
}

TEST(RandomTest, WeightsAreWholeAndAZeroWeightIsNeverPicked) {
    struct Case {
        std::vector<std::pair<std::string, double>> weights;
        double draw;
        const char* picked;  // null: nothing
    };
    // Cutting comes before summing. Weights 0.83 and 1.99 become 0 and 1, so even a draw of 0.99
    // lands on the second. A single weight of 7 gives r = 7 + 7 x 0.999 = 13.993, inside its
    // stretch [7, 14).
    const Case cases[] = {
        // Sorted 0, 0, 1, 3: r = 4u; the zero stretches are empty.
        {{{"three", 3}, {"zeroA", 0}, {"one", 1}, {"zeroB", 0}}, 0, "one"},
        {{{"three", 3}, {"zeroA", 0}, {"one", 1}, {"zeroB", 0}}, 0.25, "three"},
        // 0.83 and 50 / 60 are cut to 0: with nothing else there is nothing to pick.
        {{{"a", 0.83}, {"b", 50.0 / 60.0}}, 0.5, nullptr},
        {{{"a", 0}, {"b", 0}, {"c", 0}}, 0, nullptr},
        {{{"a", 0.83}, {"b", 1.99}}, 0.99, "b"},
        {{{"only", 7}}, 0.999, "only"},
    };
    for (const Case& c : cases) {
        Items items = MakeItems(c.weights);
        ScriptedRandom random{c.draw};
        const auto* picked = Random::GetRandomItemByProbability(random, items);
        if (c.picked == nullptr) {
            EXPECT_EQ(picked, nullptr);
            // Leaves before the dereference below, which needs a picked item.
            continue;
        }
        ASSERT_NE(picked, nullptr) << c.picked;
        EXPECT_EQ(picked->GetObject(), c.picked);
    }
    EXPECT_EQ(RandomItem<int>(1, 0.83).Probability(), 0);
    EXPECT_EQ(RandomItem<int>(1, 100.9).Probability(), 100);
}

TEST(RandomTest, NoItemsGiveNothingAndALogLine) {
    tavorin::platform::display::support::LogCapture log;
    Items none;
    // An empty script: even one draw would throw, so an empty list has to be caught before the
    // generator is asked.
    ScriptedRandom random{};
    EXPECT_EQ(Random::GetRandomItemByProbability(random, none), nullptr);
    EXPECT_EQ(random.used(), 0u);
    EXPECT_EQ(log.count("nothing to pick from"), 1);
}

TEST(RandomTest, WeightsFiftyTwentyFiveFifteenComeOutInProportion) {
    // The fixed seed makes the counts the same on every run, so the tolerance below cannot fail by
    // chance from one run to the next.
    RandomGenerator random(20260101);
    std::map<std::string, int> counts;
    constexpr int draws = 90'000;
    for (int i = 0; i < draws; ++i) {
        Items items = MakeItems({{"50", 50}, {"25", 25}, {"15", 15}});
        // Dereferenced without a null check, which holds because all three weights are above zero.
        ++counts[Random::GetRandomItemByProbability(random, items)->GetObject()];
        if (i == 0) {
            EXPECT_EQ(Names(items), (std::vector<std::string>{"15", "25", "50"}));
        }
    }
    // Expected 50 000, 25 000 and 15 000; four standard deviations is under 600.
    EXPECT_NEAR(counts["50"], 50'000, 600);
    EXPECT_NEAR(counts["25"], 25'000, 600);
    EXPECT_NEAR(counts["15"], 15'000, 600);
}
