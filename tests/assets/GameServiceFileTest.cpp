/*
 * Checks the shipped gameservice.xml against id lists written out here. The fixture parses the
 * file before each test. One test then looks at the raw opening bytes and the two lists under the
 * root, while the other walks both lists through Entries, which checks the form of each entry and
 * hands back its internal ids for comparison. The uniqueness sets belong to the fixture, so both
 * walks share them, yet each test starts with empty ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace {

const std::string kPath = TAVORIN_SOURCE_DIR "/assets/gameservice/gameservice.xml";

// Yields 14 ids: overall, stage1 to stage12, then halloffame. The test compares vectors, so the
// file must keep this order.
std::vector<std::string> Leaderboards() {
    std::vector<std::string> ids{"overall"};
    for (int stage = 1; stage <= 12; ++stage) ids.push_back("stage" + std::to_string(stage));
    ids.push_back("halloffame");
    return ids;
}

// Order counts here too: a new achievement needs the same position in the XML and in this list.
std::vector<std::string> Achievements() {
    return {"SilentKiller",        "HeartAttack",       "LupusNephritis",   "Lupus",           "HeavyDrinker",
            "MorbidlyObese",       "Thrifty",           "AllIn",            "CloseCall",       "SuicidalThoughts",
            "Suicide",             "Opportunist",       "Cautious",         "CirculatoryCollapse", "RespiratoryCollapse",
            "NervousCollapse",     "MuscularCollapse",  "DigestiveCollapse", "SkeletalCollapse", "RenalCollapse",
            "WalkInThePark",       "WalkInThePark2",    "SmokingKills",     "MuscleMan",       "Risky",
            "NoRecovery",          "Quicky",            "HallOfFame",       "MorbanaMaster",   "Loser"};
}

class GameServiceFile : public ::testing::Test {
protected:
    void SetUp() override {
        const pugi::xml_parse_result result = document.load_file(kPath.c_str());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test walks a
        // document that failed to load.
        ASSERT_TRUE(result) << kPath << ": " << result.description() << " at byte " << result.offset;
    }

    // The internal ids of one list, checking each entry's form on the way.
    std::vector<std::string> Entries(const char* list, const char* entry) {
        std::vector<std::string> ids;
        const std::regex playId("[A-Za-z0-9]{18}");
        const std::regex externalId("[A-Za-z0-9]{1,19}");
        // A missing list is a null node with no children in pugixml, so the loop does nothing and
        // the empty result fails the caller's comparison.
        for (const pugi::xml_node node : document.document_element().child(list).children()) {
            const std::string id = node.attribute("internalId").value();
            EXPECT_STREQ(node.name(), entry) << id;
            EXPECT_FALSE(node.first_child()) << id << " must be empty";
            EXPECT_EQ(std::distance(node.attributes_begin(), node.attributes_end()), 3) << id;
            // An absent attribute reads as an empty string, which neither pattern accepts.
            const std::string play = node.attribute("playId").value();
            const std::string external = node.attribute("externalId").value();
            EXPECT_TRUE(std::regex_match(play, playId)) << id << " playId " << play;
            EXPECT_TRUE(std::regex_match(external, externalId)) << id << " externalId " << external;
            // Because the sets survive from one call to the next, an id shared by a leaderboard
            // and an achievement fails as well.
            EXPECT_TRUE(playIds.insert(play).second) << "playId " << play << " repeats";
            EXPECT_TRUE(externalIds.insert(external).second) << "externalId " << external << " repeats";
            ids.push_back(id);
        }
        return ids;
    }

    pugi::xml_document document;
    std::set<std::string> playIds;
    std::set<std::string> externalIds;
};

}  // namespace

TEST_F(GameServiceFile, IsUtf8WithByteOrderMarkAndTwoListsUnderGamescore) {
    std::ifstream in(kPath, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // Searching backwards from position 0 can match only at the very start, so the result is 0 or
    // npos.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "gamescore");
    std::vector<std::string> lists;
    for (const pugi::xml_node child : root.children()) lists.emplace_back(child.name());
    EXPECT_EQ(lists, (std::vector<std::string>{"leaderboards", "achievements"}));
}

TEST_F(GameServiceFile, MapsEveryLeaderboardAndAchievementOnceToIdsOfTheServicesForm) {
    // Internal ids are compared exactly, case included: "halloffame" and "HallOfFame" are two entries.
    EXPECT_EQ(Entries("leaderboards", "leaderboard"), Leaderboards());
    const std::vector<std::string> achievements = Entries("achievements", "achievement");
    // One repeated id among 30 would leave 29 in the set against 30 in the vector.
    EXPECT_EQ(std::set<std::string>(achievements.begin(), achievements.end()).size(), achievements.size());
    EXPECT_EQ(achievements, Achievements());
}
