/*
 * Checks text lookup by name, the current language and the accepted language codes of Resources. A
 * parsed document goes in through Init(), and GetValue() then answers from it, so the lookup tests
 * call Init() first. The language lives in a settings record handed over by pointer with
 * UseSettings(), so that record must outlive its use.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "../platform/display/DisplayTestSupport.hpp"
#include "resources/Resources.hpp"
#include "settings/GameSettings.hpp"

using namespace tavorin;
using resources::Resources;

namespace {

// A bad fixture is reported with EXPECT, because ASSERT returns without a value and cannot stand
// in a function that returns the document.
pugi::xml_document parse(const char* text) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text));
    return doc;
}

}  // namespace

TEST(ResourcesTest, TextsAreLookedUpByTheirExactNameAndComeBackAsTheFileHoldsThem) {
    platform::display::support::LogCapture log;
    // In a raw string \n stays a backslash and an n, and both characters are expected back
    // unconverted. By default pugixml keeps blanks around text, so trimming Padded is the work of
    // Resources.
    const pugi::xml_document doc = parse(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<lang xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
	<resource name="Button.Yes">Yes</resource>
	<resource name="Padded">   Lots of room 	</resource>
	<resource name="EndStagePanel.Title.Stage">Stage {0}: {1}</resource>
	<resource name="EndStagePanel.Win.Title">{0} is dead\nafter {1} days</resource>
	<resource name="EndStagePanel.Loose.Description" xsi:nil="true"/>
	<resource name="Entities">Fish &amp; chips &lt;3</resource>
	<resource name="Russian">Вы болезнь</resource>
	<resource name="Twice">first</resource>
	<resource name="Twice">second</resource>
	<group><resource name="Deep">found at any depth</resource></group>
</lang>)");
    Resources::Init(doc, "fixture.xml");
    struct Row {
        const char* name;
        const char* text;
    };
    // An absent name, a nil entry and a name held twice all answer with the empty text, so the
    // value alone does not tell them apart.
    for (const Row& row : {Row{"Button.Yes", "Yes"},
                           Row{"button.yes", ""},  // letter case counts
                           Row{"Padded", "Lots of room"},
                           Row{"EndStagePanel.Title.Stage", "Stage {0}: {1}"},
                           Row{"EndStagePanel.Win.Title", R"({0} is dead\nafter {1} days)"},
                           Row{"EndStagePanel.Loose.Description", ""},
                           Row{"Entities", "Fish & chips <3"},
                           Row{"Russian", "Вы болезнь"},
                           Row{"Deep", "found at any depth"},
                           Row{"Twice", ""},
                           Row{"Not.In.The.File", ""}})
        EXPECT_EQ(Resources::GetValue(row.name), row.text) << row.name;
    EXPECT_EQ(log.count("fixture.xml: the resource 'Twice' occurs more than once"), 1);
    EXPECT_EQ(log.lines().size(), 1u) << "a missing name is no fault";
}

TEST(ResourcesTest, TheShippedEnglishFileAnswersTheNamesTheGameAsksFor) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(TAVORIN_SOURCE_DIR "/assets/lang/en.xml"));
    Resources::Init(doc, "assets/lang/en.xml");
    EXPECT_EQ(Resources::GetValue("Button.Next"), "Next");
    EXPECT_FALSE(Resources::GetValue("Stage.12.Name").empty());
    EXPECT_EQ(Resources::GetValue("EndStagePanelStage911.Win.Description"), "");
}

TEST(ResourcesTest, TheLanguageIsThatOfThePlayersSettingsRecord) {
    settings::GameSettings record("FR", 0);
    Resources::UseSettings(&record);
    EXPECT_EQ(Resources::Lang(), "fr");
    Resources::SetLang("en");
    EXPECT_EQ(record.Langage, "en");
    // Resources holds the address of a local, so it is detached before the record leaves scope.
    // The log capture starts after that, so the one line counted comes from Lang() without a
    // record.
    Resources::UseSettings(nullptr);
    platform::display::support::LogCapture log;
    EXPECT_EQ(Resources::Lang(), "en");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ResourcesTest, OnlyTheSevenLanguagesWithAFileAreLanguages) {
    for (const char* code : {"de", "en", "es", "fr", "it", "pt", "ru"})
        EXPECT_TRUE(Resources::IsLanguage(code)) << code;
    // The whole code must match: a prefix such as e, a trailing blank, capitals or a path that
    // merely contains a known code are refused.
    for (const char* code : {"", "zh", "EN", "en ", "../en", "ru/../../x", "e"})
        EXPECT_FALSE(Resources::IsLanguage(code)) << code;
}
