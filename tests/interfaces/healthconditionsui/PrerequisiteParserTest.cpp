#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/healthconditionsui/PrerequisiteParser.hpp"
#include "interfaces/healthconditionsui/ScreenFixture.hpp"

using namespace tavorin;
using interfaces::healthconditionsui::PrerequisiteParser;

namespace {

class PrerequisiteParserTest : public testsupport::ScreenTest {
protected:
    PrerequisiteParserTest() {
        Catalogue(R"(<condition id="Cold" type="1"/><condition id="Flu" type="1"/><condition id="Stroke" type="1"/>)"
                  R"(<condition id="Parent" type="1"/><condition id="Booster.Hereditary" type="3"/>)");
    }

    // Each entry as its catalogue id, followed by "!" when it is required.
    std::vector<std::string> Parsed(const std::string& text) {
        std::vector<std::string> entries;
        for (const auto& entry : PrerequisiteParser::GetHealthConditionsFromPrerequisite(text, *catalogue))
            entries.push_back(entry.AffiliatedHealthCondition->Id() + (entry.Required ? "!" : ""));
        return entries;
    }
};

using Entries = std::vector<std::string>;

TEST_F(PrerequisiteParserTest, TermsGroupsAndWhichOfThemAreRequired) {
    struct Case {
        std::string text;
        Entries entries;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"Cold", {"Cold!"}},
        {"Cold&&Flu", {"Cold!", "Flu!"}},
        {"Cold||Flu", {"Cold", "Flu"}},
        {"Booster.Hereditary()", {"Booster.Hereditary!"}},
        {"Parent(Cold|Flu)", {"Parent!", "Cold", "Flu"}},
        {"Parent(Cold&Flu)&&Stroke", {"Parent!", "Cold!", "Flu!", "Stroke!"}},
        // A group of one id is required, whatever the top separator.
        {"Parent(Cold)||Stroke", {"Parent", "Cold!", "Stroke"}},
        // Matched ignoring case, not trimmed.
        {"cold||FLU", {"Cold", "Flu"}},
        {" Cold&&Flu ", {}},
        // A text with both top separators splits on "||": the "&&" piece matches nothing.
        {"Cold&&Flu||Stroke", {"Stroke"}},
        // A group with both group separators splits on "|".
        {"Parent(Cold|Flu&Stroke)", {"Parent!", "Cold"}},
        // Ids that still hold a nested group's parentheses match nothing; what follows the
        // matching parenthesis is ignored.
        {"Parent(Cold(Flu|Stroke)|Flu)", {"Parent!", "Flu"}},
        {"Parent(Cold)Stroke", {"Parent!", "Cold!"}},
        // An unclosed group runs to the end of its piece.
        {"Parent(Cold&Flu", {"Parent!", "Cold!", "Flu!"}},
        {"(Cold)", {"Cold!"}},
        {"Cold&&Nothing&&&&Cold", {"Cold!", "Cold!"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.text), c.entries) << "\"" << c.text << "\"";
}

TEST_F(PrerequisiteParserTest, EntriesAreTheCatalogueObjectsThemselves) {
    const auto entries = PrerequisiteParser::GetHealthConditionsFromPrerequisite("flu", *catalogue);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().AffiliatedHealthCondition, catalogue->FindById("Flu"));
}

}  // namespace
