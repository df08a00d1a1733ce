/*
 * Checks the language files under assets/lang, with en.xml as the reference. Load reads and parses
 * a file once and keeps it for the whole run, so the parameterised tests, which run once per
 * language code, share the same parsed data. Those tests look at the layout of a file and compare
 * its names, placeholders, empty texts and glyphs with what English or the fonts allow. The two
 * plain tests at the end look only at en.xml: it must hold the names the game asks for and the
 * texts of each listed condition, with no placeholder that the caller leaves unfilled.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/AssetTextChecks.hpp"

using tavorin::tests::assets::AssetTextChecks;

namespace {

const std::string LangDir = std::string(TAVORIN_SOURCE_DIR) + "/assets/lang/";
// Needed both for the expected text of the root line and for the parsed attribute, so the two
// checks can't drift apart.
constexpr const char* XsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// What Load keeps of one file. An empty raw means the file could not be read, and then the
// remaining members below it stay at their defaults.
struct LanguageFile {
    std::string code;
    std::optional<std::string> raw;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed;
    // Kept beside the map because a map swallows repeats; the duplicate check depends on this
    // list.
    std::vector<std::string> names;            // in file order, duplicates kept
    // When a name occurs twice, the later text replaces the earlier one.
    std::map<std::string, std::string> texts;  // trimmed, as a lookup reads them
    // Names marked as nil. They also have an entry in texts, with an empty string, so a nil
    // resource and an empty one can be told apart only here.
    std::set<std::string> nils;
};

// Strips blanks, tabs and line ends from both ends. For a tab, a blank, "Ja" and a blank, first is
// 2 and the last kept index is 3, so 3 - 2 + 1 = 2 characters remain. The early return covers text
// made only of such characters, where there is no first index to count from.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// pugixml does not resolve namespaces, so the attribute is found by its literal prefixed name.
// Only the exact value "true" counts; a missing attribute reads as an empty string and gives
// false.
bool IsNil(const pugi::xml_node& resource) { return std::string(resource.attribute("xsi:nil").value()) == "true"; }

// Returns the cached file for a code, reading it on the first call. The entries sit behind
// unique_ptr in a map that never erases, so the returned references stay valid until the program
// ends.
const LanguageFile& Load(const std::string& code) {
    static std::map<std::string, std::unique_ptr<LanguageFile>> cache;
    // Indexing creates a null slot for a new code, which is how a first request is recognised.
    auto& slot = cache[code];
    if (slot) return *slot;
    slot = std::make_unique<LanguageFile>();
    slot->code = code;
    slot->raw = AssetTextChecks::ReadFile(LangDir + code + ".xml");
    // The slot is already filled at this point, so an unreadable file is remembered as well and
    // later calls do not try again. Callers have to test raw before they use it.
    if (!slot->raw) return *slot;
    // load_buffer parses a copy, so raw keeps the exact bytes for the line-by-line and UTF-8
    // checks.
    slot->parsed = slot->doc.load_buffer(slot->raw->data(), slot->raw->size(),
                                         pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    // Runs even if parsing failed, over whatever part of the tree was built; the result in parsed
    // tells whether that part is the whole file.
    for (const auto& resource : slot->doc.child("lang").children("resource")) {
        const std::string name = resource.attribute("name").value();
        slot->names.push_back(name);
        slot->texts[name] = Trim(resource.child_value());
        if (IsNil(resource)) slot->nils.insert(name);
    }
    return *slot;
}

// Collects the distinct markers made of digits in braces. Repeats and order vanish: "{1} of {0},
// {1}" gives the set {0}, {1}. Braces around anything but digits are ignored.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
    return found;
}

// A set iterates in sorted order, so equal sets always give equal strings and two joined results
// can be compared directly. The word for the empty case keeps a failure message readable when one
// side has no placeholder.
std::string Join(const std::set<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out.empty() ? "(none)" : out;
}

std::string AsciiLower(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values, which the
    // bytes of non-ASCII UTF-8 characters are where char is signed. In the default C locale those
    // bytes pass through unchanged, so accented or Cyrillic capitals are not folded.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Each instance stands for one language code. Both accessors go through the cache, so calling them
// repeatedly within a test costs a lookup and not another parse.
class LanguageFileTest : public ::testing::TestWithParam<std::string_view> {
protected:
    const LanguageFile& file() const { return Load(std::string(GetParam())); }
    const LanguageFile& english() const { return Load("en"); }

    // The tests dereference raw without asking again. They may do so because a fatal failure here
    // keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(file().raw) << "cannot read " << LangDir << GetParam() << ".xml";
        ASSERT_TRUE(english().raw) << "cannot read " << LangDir << "en.xml";
    }
};

// Checks the file twice: first as lines of text, for the layout that a parser would accept in many
// variants, then as a tree, for the content of the elements.
TEST_P(LanguageFileTest, IsWellFormedInTheLanguageFormat) {
    const auto& f = file();
    ASSERT_TRUE(f.parsed) << f.code << ".xml: " << f.parsed.description() << " at byte " << f.parsed.offset;

    std::istringstream lines(*f.raw);
    std::string line;
    // getline removes only the line feed. A carriage return would stay at the end of the line and
    // fail the comparison, so the file has to use plain line feeds.
    std::getline(lines, line);
    EXPECT_EQ(line, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") << "the declaration must come first, without a byte-order mark";
    std::getline(lines, line);
    EXPECT_EQ(line, std::string(R"(<lang xmlns:xsi=")") + XsiNamespace + R"(">)");
    // One resource per line, indented by a single tab, with either text and a closing tag or the
    // nil form. As each line must match as a whole, a text can't run over several lines, and a
    // comment or blank line between resources fails.
    static const std::regex resourceLine(R"(\t<resource name="[^"]+"(>[^<]*</resource>| xsi:nil="true"/>))");
    int lineNumber = 2;
    while (std::getline(lines, line) && line != "</lang>") {
        ++lineNumber;
        EXPECT_TRUE(std::regex_match(line, resourceLine)) << f.code << ".xml line " << lineNumber << ": " << line;
    }
    // The loop also ends when the file runs out; the variable then holds something other than the
    // closing tag, and this check reports it.
    EXPECT_EQ(line, "</lang>") << "the root must close the file";
    // Looks at the one line after the root. A final line feed leaves nothing to read and passes,
    // and so does an empty line.
    EXPECT_FALSE(std::getline(lines, line) && !line.empty()) << "text after the root: " << line;

    const auto root = f.doc.document_element();
    EXPECT_STREQ(root.name(), "lang");
    // Since IsNil matches the prefix literally, the prefix has to be bound to the right namespace
    // here.
    EXPECT_STREQ(root.attribute("xmlns:xsi").value(), XsiNamespace);
    for (const auto& node : root.children()) {
        // Fatal, because the checks below make sense only for elements; stray text directly under
        // the root would end the test here.
        ASSERT_EQ(node.type(), pugi::node_element) << "only resource elements belong under the root";
        EXPECT_STREQ(node.name(), "resource");
        const std::string name = node.attribute("name").value();
        EXPECT_FALSE(name.empty()) << "a resource without a name";
        for (const auto& attribute : node.attributes()) {
            const std::string a = attribute.name();
            EXPECT_TRUE(a == "name" || (a == "xsi:nil" && std::string(attribute.value()) == "true"))
                << name << ": unexpected attribute " << a << "=\"" << attribute.value() << "\"";
        }
        if (IsNil(node)) {
            EXPECT_TRUE(node.first_child().empty()) << name << " is nil but holds content";
        } else {
            // An element with no content has a null first child and fails, although the line
            // pattern lets it through. pugixml drops text made only of whitespace by default, so
            // that fails too. An empty text must therefore be written in the nil form.
            EXPECT_TRUE(node.first_child().type() == pugi::node_pcdata && !node.first_child().next_sibling())
                << name << " must hold plain text only";
        }
    }
}

TEST_P(LanguageFileTest, HoldsExactlyTheNamesOfTheEnglishFile) {
    const auto& f = file();
    std::set<std::string> names;
    // insert reports false for a name already present, so this one loop both builds the set and
    // finds duplicates.
    for (const auto& name : f.names) EXPECT_TRUE(names.insert(name).second) << f.code << ".xml: duplicate " << name;
    std::set<std::string> englishNames(english().names.begin(), english().names.end());
    // Compares in both directions, so missing and surplus names are each reported by name and not
    // just as two unequal sets.
    for (const auto& name : englishNames) EXPECT_TRUE(names.count(name)) << f.code << ".xml lacks " << name;
    for (const auto& name : names) EXPECT_TRUE(englishNames.count(name)) << f.code << ".xml has " << name << ", which en.xml lacks";
}

TEST_P(LanguageFileTest, KeepsThePlaceholdersOfTheEnglishText) {
    const auto& f = file();
    for (const auto& [name, text] : f.texts) {
        const auto it = english().texts.find(name);
        // A name unknown to English has nothing to be compared with, and the test of names already
        // reports it.
        if (it == english().texts.end()) continue;
        // Compares sets, so a translation may reorder or repeat placeholders: "{1}: {0}" agrees
        // with "{0} in {1}", since both join to "{0} {1}". Dropping one or adding a new one fails.
        EXPECT_EQ(Join(Placeholders(text)), Join(Placeholders(it->second))) << f.code << ".xml " << name << ": " << text;
    }
}

TEST_P(LanguageFileTest, IsUtf8WithOnlyCharactersTheFontsHave) {
    const auto& f = file();
    // Decodes the whole file first, so that broken bytes are found outside the texts too, for
    // example in a name.
    const auto decoded = AssetTextChecks::DecodeUtf8(*f.raw);
    ASSERT_TRUE(decoded) << f.code << ".xml is not valid UTF-8";
    // Only the code "ru" sets this flag for the glyph lookup; another language in Cyrillic script
    // would have to be added here.
    const bool cyrillic = f.code == "ru";
    for (const auto& [name, text] : f.texts) {
        const auto chars = AssetTextChecks::DecodeUtf8(text);
        ASSERT_TRUE(chars);
        const auto missing = AssetTextChecks::FirstMissingGlyph(*chars, cyrillic);
        // An empty result means that no glyph is missing; otherwise the returned string appears in
        // the failure message.
        EXPECT_EQ(missing, "") << f.code << ".xml " << name << ": " << text;
    }
}

TEST_P(LanguageFileTest, HasATextWhereverEnglishHasOne) {
    const auto& f = file();
    for (const auto& [name, text] : f.texts) {
        const auto it = english().texts.find(name);
        if (it == english().texts.end()) continue;
        const bool englishEmpty = it->second.empty();
        // Works on trimmed texts, so one that holds only blanks counts as empty. The comparison
        // goes both ways: a text where English has none fails just like a missing one.
        EXPECT_EQ(text.empty(), englishEmpty) << f.code << ".xml " << name << (englishEmpty ? " has a text that en.xml leaves empty" : " is empty");
        // A set counts 0 or 1, so this requires the name to be nil in both files or in neither.
        EXPECT_EQ(f.nils.count(name), english().nils.count(name)) << f.code << ".xml " << name << ": nil in one file only";
    }
}

// Only these callers turn the two characters backslash and "n" into a line break; anywhere else
// the player would see them.
TEST_P(LanguageFileTest, WritesLineBreakMarkersOnlyWhereTheyBreakLines) {
    // The rule runs one way: a name listed here may contain the marker but need not. When another
    // caller starts to break lines, its name belongs in this list.
    const std::set<std::string> breakingNames{
        "EndStagePanel.Win.Title",
        "EndStagePanel.Win.Description",
        "EndStagePanelStage911.Win.Title",
        "EndStagePanelStage911.Win.Description",
        "Tutorial.HealthConditionPanel.QuorPoints.Description",
        "Tutorial.HealthConditionPanel.TopBar.Description",
        "Tutorial.HealthConditionPanel.BottomBar.Description",
    };
    for (const auto& [name, text] : file().texts) {
        // The escaped literal searches for a backslash followed by the letter n, not for a real
        // line feed.
        if (text.find("\\n") == std::string::npos) continue;
        EXPECT_TRUE(breakingNames.count(name)) << file().code << ".xml " << name << ": " << text;
    }
}

// Receivers tell the buttons of one popup apart by their label (the close cross sends the
// upper-cased close text), so two equal labels would make one button act as the other.
TEST_P(LanguageFileTest, LabelsOfOnePopupDiffer) {
    // Each inner list holds the labels that can appear together in one popup. The same label in
    // two different popups is no conflict, which is why Button.Close may stand in both lists.
    const std::vector<std::vector<std::string>> popups{
        {"Button.Yes", "Button.No", "Button.Close"},
        {"GameServicesPanel.Button.Achievement", "GameServicesPanel.Button.Leaderboards", "GameServicesPanel.Button.SignIn",
         "GameServicesPanel.Button.SignOut", "Button.Close"},
    };
    for (const auto& labels : popups) {
        std::map<std::string, std::string> seen;
        for (const auto& name : labels) {
            const auto it = file().texts.find(name);
            ASSERT_TRUE(it != file().texts.end()) << file().code << ".xml lacks " << name;
            // emplace leaves an existing entry alone, so on a clash "other" points to the name
            // that used the label first. Lower-casing makes "Close" and "CLOSE" collide, as they
            // would once a receiver compares upper-cased text.
            const auto [other, fresh] = seen.emplace(AsciiLower(it->second), name);
            EXPECT_TRUE(fresh) << file().code << ".xml: " << name << " and " << other->second << " both read \"" << it->second << "\"";
        }
    }
}

// The language code becomes the suffix of the test name. GoogleTest accepts only letters, digits
// and underscores there, and each suffix must be unique.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageFileTest, ::testing::ValuesIn(AssetTextChecks::LanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Every name the game looks up, with the placeholders its caller fills in.
struct AskedName {
    std::string name;
    std::set<std::string> filled;
};

// Lists single names literally and builds the families that share a prefix in loops. When game
// code looks up a new name or fills another placeholder, this list has to follow, or the check on
// en.xml will miss it.
std::vector<AskedName> NamesTheGameAsksFor() {
    const std::set<std::string> none;
    const std::set<std::string> one{"{0}"};
    const std::set<std::string> two{"{0}", "{1}"};
    std::vector<AskedName> asked{
        {"Button.Next", none}, {"Button.Close", none}, {"Button.Yes", none}, {"Button.No", none},
        {"Button.StartGame", none}, {"Loading", none}, {"Share.Title", none}, {"Share.Link", none},
        {"Warning.NoSpaceLeft.Title", none}, {"Warning.NoSpaceLeft.Text", none}, {"Trailer.TapToSkip", none},
        {"QuitGame_Title", none}, {"QuitGame_Message", none}, {"Stage.Number", one},
        {"Hud.BottomPanel.QuorPoints", none}, {"Hud.BottomPanel.Days", none}, {"Hud.BottomPanel.Recovery", none},
        {"EndStagePanel.Victory", none}, {"EndStagePanel.Failed", none}, {"EndStagePanel.Title.Stage", two},
        {"EndStagePanel.Title.Difficulty", none}, {"EndStagePanel.Button.Share", none}, {"EndStagePanel.Button.Next", none},
        {"EndStagePanel.Button.Retry", none}, {"EndStagePanel.Button.MainMenu", none}, {"EndStagePanel.Win.Title", two},
        {"EndStagePanel.Win.Description", two}, {"EndStagePanel.Loose.Title", one}, {"EndStagePanel.Loose.Text", one},
        {"EndStagePanelStage911.Win.Title", two}, {"EndStagePanelStage911.Loose.Title", one},
        {"EndStagePanel.ScorePanel.Title", none}, {"EndStagePanel.ScorePanel.QuorPoints.Title", none},
        {"EndStagePanel.ScorePanel.Days.Title", none}, {"EndStagePanel.ScorePanel.Recovery.Title", none},
        {"EndStagePanel.ScorePanel.Description.QuorPoints", none}, {"EndStagePanel.ScorePanel.Description.Days", one},
        {"EndStagePanel.ScorePanel.Description.Recovery", one}, {"EndStagePanel.ScorePanel.Description.UnusedQuorPoints", one},
        {"EndStagePanel.ScorePanel.Description.DifficultyBonus", one}, {"EndStagePanel.ScorePanel.Description.YourScore", none},
        {"EndStagePanel.ScorePanel.BestScorePanel.BestScore", none}, {"EndStagePanel.ScorePanel.BestScorePanel.NewBest", none},
        {"HealthConditionPanel.TabNav.Diseases", none}, {"HealthConditionPanel.TabNav.RiskFactors", none},
        {"HealthConditionPanel.TabNav.Recovery", none}, {"HealthConditionPanel.BackButton", none},
        {"HealthConditionPanel.BuyPanel.BuyButton", none}, {"HealthConditionPanel.BuyPanel.AlreadyBoughtButton", none},
        {"HealthConditionPanel.Diseases.BuyPanel.DefaultTitle", none}, {"HealthConditionPanel.Diseases.BuyPanel.DefaultDescription", none},
        {"HealthConditionPanel.Diseases.BuyPanel.RequiredTitle", one}, {"HealthConditionPanel.RiskFactors.BuyPanel.DefaultTitle", none},
        {"HealthConditionPanel.RiskFactors.BuyPanel.DefaultDescription", none}, {"HealthConditionPanel.RiskFactors.BuyPanel.RequiredTitle", one},
        {"HealthConditionPanel.RiskFactors.BuyPanel.BoosterEffect", none}, {"HealthConditionPanel.Recovery.BuyPanel.DefaultTitle", none},
        {"HealthConditionPanel.Recovery.BuyPanel.DefaultDescription", none},
        {"Tutorial.HealthConditionPanel.QuorPoints.Title", none}, {"Tutorial.HealthConditionPanel.QuorPoints.Description", none},
        {"Tutorial.HealthConditionPanel.BottomBar.Title", none}, {"Tutorial.HealthConditionPanel.BottomBar.Description", none},
        {"Tutorial.HealthConditionPanel.TopBar.Title", none}, {"Tutorial.HealthConditionPanel.TopBar.Description", none},
        {"StageOptionsScreen.Title", none}, {"StageOptionsScreen.Music.Title", none}, {"StageOptionsScreen.Sound.Title", none},
        {"StageOptionsScreen.Tutorial.Title", none}, {"StageOptionsScreen.Langage.Title", none},
        {"StageOptionsScreen.Langage.Warning.Title", none}, {"StageOptionsScreen.Langage.Warning.Text", none},
        {"StageOptionsScreen.On", none}, {"StageOptionsScreen.Off", none}, {"StageOptionsScreen.Turorial.Btn.Resume", none},
        {"StageOptionsScreen.Turorial.Btn.MainMenu", none}, {"StageOptionsScreen.Turorial.Btn.MainMenu.Warning.Title", none},
        {"StageOptionsScreen.Turorial.Btn.MainMenu.Warning.Text", none},
        {"HomeScreen.StartGame.1", none}, {"HomeScreen.StartGame.2", none}, {"HomeScreen.PlayTrailer.1", none},
        {"HomeScreen.PlayTrailer.2", none}, {"HomeScreen.StartNewGame.1", none}, {"HomeScreen.StartNewGame.2", none},
        {"HomeScreen.StartNewGame.ErasePreviousGamePanel.Title", none}, {"HomeScreen.StartNewGame.ErasePreviousGamePanel.Text", none},
        {"HomeScreen.LoadGame.1", none}, {"HomeScreen.LoadGame.2", none}, {"HomeScreen.ChooseLevel.Title", none},
        {"HomeScreen.StageSelected.Title", two}, {"HomeScreen.StageSelected.ChooseDifficulty", none},
        {"HomeScreen.StageSelected.NameYourVictim", none}, {"HomeScreen.StageSelected.StartGame", none},
        {"HomeScreen.Difficulty.Mild", none}, {"HomeScreen.Difficulty.Moderate", none}, {"HomeScreen.Difficulty.Severe", none},
        {"HomeScreen.Credits.Title", none}, {"HomeScreen.Credits.Body", none}, {"HomeScreen.Credits.Rate", none},
        {"HomeScreen.Credits.Email", none}, {"HomeScreen.Credits.Email.Link", none}, {"HomeScreen.Credits.Email.Subject", none},
        {"HomeScreen.Credits.Facebook", none}, {"HomeScreen.Credits.Facebook.Link", none}, {"HomeScreen.Credits.Twitter", none},
        {"HomeScreen.Credits.Twitter.Link", none}, {"HomeScreen.Rate.Title", none}, {"HomeScreen.Rate.Text", none},
        {"HomeScreen.Rate.Btn.Rate", none}, {"HomeScreen.Rate.Btn.Decline", none}, {"HomeScreen.Rate.Btn.NeverAgain", none},
        {"Homescreen.StartGame.GameServices.Button.Text", none}, {"Homescreen.ChooseLevel.GameServices.Button.Text", none},
        {"GameServicesPanel.GooglePlay.Title", none}, {"GameServicesPanel.GameCenter.Title", none},
        {"GameServicesPanel.GameCenter.Unavailable", none}, {"GameServicesPanel.Button.SignIn", none},
        {"GameServicesPanel.Button.SignOut", none}, {"GameServicesPanel.Button.Achievement", none},
        {"GameServicesPanel.Button.Leaderboards", none},
        {"GameEvent.GoToDoctor.AnnualVisit", one}, {"GameEvent.Suicide.NotDeal", one},
        {"GameEvent.Title.GenericDrug", none}, {"GameEvent.Title.UpgradeDisease", one},
        {"GameEvent.Title.UpgradeRecovery", none}, {"GameEvent.Title.UpgradeRiskFactor", one},
        {"Leaderboard.Name.overall", none}, {"Leaderboard.Name.halloffame", none},
    };
    // Adds three names for each of 12 stages, 36 in all; for n = 1 they start with "Stage.1.".
    // Only the long description gets a value filled in.
    for (int n = 1; n <= 12; ++n) {
        const std::string stage = "Stage." + std::to_string(n);
        asked.push_back({stage + ".Name", none});
        asked.push_back({stage + ".ShortDescription", none});
        asked.push_back({stage + ".LongDescription", one});
    }
    for (const char* system : {"Circulatory", "Nervous", "Respiratory", "Muscular", "Digestive", "Renal", "Skeletal", "Immune"}) {
        asked.push_back({std::string("Anatomy.") + system, none});
    }
    // The text and its title are looked up separately and differ in what is filled: the IMMUNE
    // text may use {0} and {1}, its title none.
    for (const auto& [key, filled] : std::vector<std::pair<std::string, std::set<std::string>>>{
             {"ANATOMY_POPUPS", none}, {"QUORPOINTS", none}, {"IMMUNE", two}, {"CURE_PROGRESS", two}}) {
        asked.push_back({"Tutorial.Event." + key, filled});
        asked.push_back({"Tutorial.Event.Title." + key, none});
    }
    for (const auto& [id, filled] : std::vector<std::pair<std::string, std::set<std::string>>>{
             {"GoToDoctor", one}, {"GoToEmergencyRoom", one}, {"FluEpidemic", one}, {"NursesOnStrike", none},
             {"DoctorsOnStrike", none}, {"SystemsCollapse", one}, {"Suicide", one}}) {
        asked.push_back({"GameEvent." + id, filled});
        asked.push_back({"GameEvent.Title." + id, none});
    }
    // These are the same 30 ids that GameServiceFileTest.cpp expects in the achievements list, so
    // a new achievement must be added in both places. The order is free here, because each name is
    // checked on its own.
    for (const char* id : {"SilentKiller", "HeartAttack", "Lupus", "LupusNephritis", "HeavyDrinker", "MorbidlyObese", "AllIn",
                           "CirculatoryCollapse", "RespiratoryCollapse", "NervousCollapse", "MuscularCollapse",
                           "DigestiveCollapse", "SkeletalCollapse", "RenalCollapse", "Thrifty", "Suicide", "SmokingKills",
                           "MuscleMan", "CloseCall", "Opportunist", "Cautious", "WalkInThePark", "WalkInThePark2", "Risky",
                           "NoRecovery", "SuicidalThoughts", "Quicky", "Loser", "HallOfFame", "MorbanaMaster"}) {
        asked.push_back({std::string("Achievement.Name.") + id, none});
        asked.push_back({std::string("Achievement.Desc.") + id, none});
    }
    return asked;
}

// Checks one name against the English file. The fatal assertion leaves only this helper, so it
// protects the iterator used below while the caller's loop goes on to the next name, and one run
// reports all the gaps.
void ExpectAsked(const LanguageFile& english, const AskedName& asked) {
    const auto it = english.texts.find(asked.name);
    ASSERT_TRUE(it != english.texts.end()) << "en.xml lacks " << asked.name;
    EXPECT_FALSE(it->second.empty()) << asked.name << " is empty in en.xml";
    // Walks the placeholders found in the text, not those in the filled set, so a value the text
    // leaves unused is accepted.
    for (const auto& placeholder : Placeholders(it->second)) {
        EXPECT_TRUE(asked.filled.count(placeholder)) << asked.name << ": nobody fills " << placeholder << " in \"" << it->second << "\"";
    }
}

TEST(LanguageFiles, EnglishHoldsEveryNameTheGameAsksFor) {
    const auto& english = Load("en");
    ASSERT_TRUE(english.raw);
    for (const auto& asked : NamesTheGameAsksFor()) ExpectAsked(english, asked);
}

// The texts of a condition are looked up by its id; an id of the conditions file without them
// shows its raw id as a name and no message at all.
TEST(LanguageFiles, EveryConditionOfTheCatalogueHasItsThreeTexts) {
    const auto path = std::string(TAVORIN_SOURCE_DIR) + "/assets/conditions/conditions.xml";
    pugi::xml_document conditions;
    // A file that can't be read skips the test, whereas one that is present but malformed fails it
    // at the next assertion.
    if (!AssetTextChecks::ReadFile(path)) GTEST_SKIP() << "no conditions file at " << path;
    const auto parsed = conditions.load_file(path.c_str());
    ASSERT_TRUE(parsed) << path << ": " << parsed.description();
    const auto& english = Load("en");
    ASSERT_TRUE(english.raw);
    int count = 0;
    for (const auto& condition : conditions.document_element().children("condition")) {
        // A condition without an id gives an empty string, and the lookups then ask for names that
        // end in a dot.
        const std::string id = condition.attribute("id").value();
        ++count;
        ExpectAsked(english, {"Condition.Name." + id, {}});
        ExpectAsked(english, {"Condition.Desc." + id, {}});
        // Only the short description may contain {0}; in the name and the description any
        // placeholder fails.
        ExpectAsked(english, {"Condition.ShortDesc." + id, {"{0}"}});
    }
    // Without this check, a file with no condition elements would pass, because the loop would
    // never run.
    EXPECT_GT(count, 0) << path << " holds no condition";
}

}  // namespace
