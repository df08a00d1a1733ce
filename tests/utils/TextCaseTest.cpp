/*
 * Checks equality and substring search that ignore case for ASCII letters alone, both from one
 * table of pairs.
 */
#include <gtest/gtest.h>

#include "utils/TextCase.hpp"

using tavorin::utils::ContainsIgnoringCase;
using tavorin::utils::EqualsIgnoringCase;

TEST(TextCaseTest, OnlyAsciiLettersFold) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
        bool contains;
    };
    // The search is one-way: the first text must contain the second, and an empty second text is
    // found in any row. Both bytes of the last two pairs differ by 0x20, as ASCII cases do, so
    // folding by that bit alone would match them wrongly.
    const Case cases[] = {
        {"Booster.Smoker", "booster.SMOKER", true, true},
        {"Major depression", "major Depression", true, true},
        {"Condition.Stage10", "stage", false, true},
        {"Booster.Smoker", "Booster.Smoke", false, true},
        {"Booster.Smoke", "Booster.Smoker", false, false},
        {"", "", true, true},
        {"Flu", "", false, true},
        {"\xC3\x89tat", "\xC3\xA9tat", false, false},  // É and é: not ASCII, they must match exactly
        {"[", "{", false, false},                      // neighbours of the letters in the table
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(ContainsIgnoringCase(c.a, c.b), c.contains) << c.a << " / " << c.b;
    }
}
