/*
 * Checks the conditions file for mistakes that would otherwise load without an error. Some tests
 * walk the raw XML from ParsedFile, because the catalogue keeps neither the attribute order nor
 * the original text of a number; the rest read the shared, constant catalogue, and Prerequisite
 * supplies the parsing and the ownership rule. No test changes shared data, so they can run in any
 * order. EXPECT is used where the loop can go on to report further rows, ASSERT where the
 * following lines depend on the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/ConditionsCatalogue.hpp"
#include "assets/Prerequisite.hpp"

using namespace tavorin::assets;
using Condition = ConditionsCatalogue::Condition;

namespace {

const ConditionsCatalogue& Catalogue() { return ConditionsCatalogue::File(); }

// parse_declaration keeps the XML declaration as a node of its own, which the default options
// drop. The declaration then comes before the root, so callers reach the root through
// document_element() and not as the first child.
pugi::xml_document ParsedFile() {
    pugi::xml_document document;
    document.load_file(ConditionsCatalogue::Path().c_str(), pugi::parse_default | pugi::parse_declaration);
    return document;
}

// Gives 26 names: eight general ones, all eight init columns, all eight repeat columns, then the
// last two. The systems are spelled out again instead of taken from SystemNames(), so a wrong
// order there cannot shift the expectation along with it.
std::vector<std::string> ExpectedAttributeOrder() {
    std::vector<std::string> names{"id", "type", "description", "cost", "severity", "repeatCount", "updateInterval",
                                   "repeatOverride"};
    for (const char* prefix : {"init", "repeat"}) {
        for (const char* system : {"Circulatory", "Digestive", "Immune", "Muscular", "Nervous", "Respiratory",
                                          "Skeletal", "Renal"}) {
            names.push_back(std::string(prefix) + system);
        }
    }
    names.insert(names.end(), {"prerequiste", "targetSystem"});
    return names;
}

// The suffix alone decides, so the setback Recovery.Placebo gives true as well; the answer means
// something only for a condition already known to be a cure. The size test keeps the subtraction
// from wrapping below zero and refuses an id that is nothing but the suffix.
bool IsCureVariant(const std::string& id) {
    const auto endsWith = [&](const std::string& suffix) {
        return id.size() > suffix.size() && id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".Placebo") || endsWith(".Poison");
}

// The conditions a player can own through the health-conditions screen or a free upgrade.
bool IsForSale(const Condition& condition) {
    return condition.type != ConditionsCatalogue::kCure && !ConditionsCatalogue::IsStageMarked(condition.id);
}

// Risk factors and setbacks belong to no system's cluster, so they pass an empty name to
// Prerequisite::State.
std::string Affiliation(const Condition& condition) {
    return condition.type == ConditionsCatalogue::kDisease ? condition.targetSystem : "";
}

}  // namespace

TEST(ConditionsFile, IsUtf8WithByteOrderMarkAndStandaloneDeclaration) {
    // The bytes are read directly because pugixml strips the byte order mark while loading, so the
    // parsed tree could not show whether it is there. Binary mode keeps the bytes unchanged.
    std::ifstream in(ConditionsCatalogue::Path(), std::ios::binary);
    ASSERT_TRUE(in) << ConditionsCatalogue::Path();
    const std::string start(std::istreambuf_iterator<char>(in), {});
    // rfind with position 0 tries the start of the text and nowhere else, so it works as a
    // starts-with test.
    EXPECT_EQ(start.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u);
    ASSERT_EQ(Catalogue().LoadError(), "");

    const pugi::xml_document document = ParsedFile();
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "conditions");
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        // The game reads only <condition> children: anything else would vanish without a word.
        EXPECT_STREQ(child.name(), "condition") << "at byte " << child.offset_debug();
        // The catalogue takes attributes alone from a row, so text or elements nested inside it
        // would have no effect.
        EXPECT_FALSE(child.first_child()) << child.attribute("id").value() << " must be an empty element";
    }
    // A loop over no rows passes without checking anything, so an empty file has to fail on its
    // own account.
    EXPECT_GT(Catalogue().Conditions().size(), 0u);
}

TEST(ConditionsFile, EveryRowWritesEveryAttributeInOrderAndTypedAsTheGameReadsIt) {
    const std::vector<std::string> order = ExpectedAttributeOrder();
    // regex_match must cover the whole value, which makes these patterns stricter than ToNumber: "
    // 5", "+5", ".5" and "1e3" all convert there but fail here.
    const std::regex integer("-?[0-9]+");
    const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    const std::set<std::string> ints{"type", "severity", "repeatCount", "updateInterval"};
    const std::set<std::string> texts{"id", "description", "repeatOverride", "prerequiste", "targetSystem"};
    const pugi::xml_document document = ParsedFile();
    for (const pugi::xml_node row : document.document_element().children("condition")) {
        const std::string id = row.attribute("id").value();
        std::vector<std::string> names;
        for (const pugi::xml_attribute attribute : row.attributes()) {
            const std::string name = attribute.name();
            const std::string value = attribute.value();
            names.push_back(name);
            if (ints.count(name)) {
                EXPECT_TRUE(std::regex_match(value, integer)) << id << ": " << name << "=\"" << value << "\"";
            } else if (!texts.count(name)) {
                // The cost and the sixteen point columns arrive here, and so does any name that
                // neither set knows; such a name also breaks the order check below.
                EXPECT_TRUE(std::regex_match(value, number)) << id << ": " << name << "=\"" << value << "\"";
            }
        }
        // One comparison catches a missing, extra, repeated, misspelt or misplaced attribute.
        EXPECT_EQ(names, order) << id;
        // The catalogue has no field for repeatOverride, so its value can be checked only on the
        // raw row.
        EXPECT_STREQ(row.attribute("repeatOverride").value(), "false") << id;
        EXPECT_FALSE(std::string(row.attribute("description").value()).empty()) << id;
        // Ids are keys of texts, icons and sound files: a stray blank would break all three silently.
        EXPECT_TRUE(std::regex_match(id, std::regex("[A-Za-z0-9][A-Za-z0-9 .]*[A-Za-z0-9]"))) << "id \"" << id << "\"";
    }
}

// FindById ignores case and returns the first match, so of "Stroke" and "stroke" the later row
// could not be found by its id. On a clash, emplace returns the entry already there, which lets
// the message name both spellings.
TEST(ConditionsFile, IdsAreUniqueIgnoringCase) {
    std::map<std::string, std::string> seen;
    for (const Condition& condition : Catalogue().Conditions()) {
        const auto [at, inserted] = seen.emplace(ConditionsCatalogue::Lower(condition.id), condition.id);
        EXPECT_TRUE(inserted) << condition.id << " repeats " << at->second;
    }
}

TEST(ConditionsFile, TypesAndTargetSystemsFitTheScreenAndTheRules) {
    std::map<std::string, int> diseasesPerSystem;
    for (const Condition& condition : Catalogue().Conditions()) {
        EXPECT_TRUE(condition.type >= 1 && condition.type <= 4) << condition.id << " type " << condition.type;
        // A stage-marked disease goes to the other branch, where it must have no target.
        if (condition.type == ConditionsCatalogue::kDisease && !ConditionsCatalogue::IsStageMarked(condition.id)) {
            const auto& names = ConditionsCatalogue::SystemNames();
            // This comparison is exact, while SystemIndex ignores case: "renal" would get a valid
            // index and still fail here.
            EXPECT_NE(std::find(names.begin(), names.end(), condition.targetSystem), names.end())
                << condition.id << " targets \"" << condition.targetSystem << "\"";
            ++diseasesPerSystem[condition.targetSystem];
        } else {
            // A target would count the condition among that system's diseases for the doctor's
            // detection, the cause of death and the all-in achievement.
            EXPECT_EQ(condition.targetSystem, "") << condition.id;
        }
    }
    for (const std::string& system : ConditionsCatalogue::SystemNames()) {
        // operator[] creates a zero for a system that no disease named, so an empty cluster shows
        // up as a count of 0.
        EXPECT_GT(diseasesPerSystem[system], 0) << system << " has an empty cluster";
    }
}

TEST(ConditionsFile, PrerequisitesNameConditionsOfTheFileAsTheyAreWritten) {
    for (const Condition& condition : Catalogue().Conditions()) {
        const std::string& text = condition.prerequisite;
        EXPECT_EQ(std::count(text.begin(), text.end(), '('), std::count(text.begin(), text.end(), ')'))
            << condition.id << ": " << text;
        // With "||" present the "&&" pieces would match nothing.
        EXPECT_FALSE(text.find("||") != std::string::npos && text.find("&&") != std::string::npos)
            << condition.id << ": " << text;
        for (const std::string& id : Prerequisite::NamedIds(text)) {
            const Condition* named = Catalogue().FindById(id);
            // FindById accepts any case, so the second half demands the exact spelling. The null
            // test comes first because the lookup may find nothing.
            EXPECT_TRUE(named && named->id == id) << condition.id << " names \"" << id << "\"";
            // An unknown id has already failed above; the guard keeps it from being dereferenced
            // or reported twice.
            EXPECT_FALSE(named && named->index == condition.index) << condition.id << " names itself";
        }
    }
}

// A depth-first search with three marks: None is not yet visited, Open lies on the path being
// followed, Done is proven free of cycles. Meeting an Open condition closes a cycle. If A needs B
// and B needs A, A and B are opened in turn, then A is met again while Open and the search fails.
// Marks are kept between starting points, so no condition is expanded twice.
TEST(ConditionsFile, PrerequisitesHaveNoCycle) {
    const auto& conditions = Catalogue().Conditions();
    enum class Mark { None, Open, Done };
    std::vector<Mark> marks(conditions.size(), Mark::None);
    std::vector<std::string> path;
    // It is a std::function because the lambda calls itself by name. On failure path is left as it
    // stands for the message, and it may begin with conditions that only lead into the cycle.
    std::function<bool(const Condition&)> acyclic = [&](const Condition& condition) {
        if (marks[condition.index] == Mark::Done) return true;
        if (marks[condition.index] == Mark::Open) return false;
        marks[condition.index] = Mark::Open;
        path.push_back(condition.id);
        for (const Prerequisite::Entry& entry : Prerequisite::Parse(condition.prerequisite, Catalogue())) {
            if (!acyclic(*entry.condition)) return false;
        }
        path.pop_back();
        marks[condition.index] = Mark::Done;
        return true;
    };
    for (const Condition& condition : conditions) {
        path.clear();
        // The first cycle ends the test, since a failed search leaves its marks Open and a later
        // start could run into them and report a false cycle.
        ASSERT_TRUE(acyclic(condition)) << "cycle through " << ::testing::PrintToString(path);
    }
}

// Buys everything that is enabled, pass after pass, until a pass adds nothing; prices play no
// part. If the first row needs the second and the second needs nothing, pass one takes the second,
// pass two the first, and pass three ends the loop. It must end, because owned only grows and the
// file is finite. Cures and stage-marked conditions are not added, so a prerequisite that can be
// met only by owning one leaves its condition unreachable.
TEST(ConditionsFile, EveryConditionForSaleOpensUpFromAFreshPatient) {
    std::set<std::size_t> owned;
    const auto isOwned = [&](const Condition& condition) { return owned.count(condition.index) > 0; };
    for (bool grew = true; grew;) {
        grew = false;
        for (const Condition& condition : Catalogue().Conditions()) {
            if (!IsForSale(condition) || isOwned(condition)) continue;
            if (Prerequisite::State(condition, Affiliation(condition), isOwned, Catalogue()) ==
                Prerequisite::NodeState::Enabled) {
                owned.insert(condition.index);
                grew = true;
            }
        }
    }
    for (const Condition& condition : Catalogue().Conditions()) {
        EXPECT_TRUE(!IsForSale(condition) || isOwned(condition)) << condition.id << " can never be bought";
    }
}

TEST(ConditionsFile, HoldsEveryIdTheGameNamesWithItsKind) {
    using C = ConditionsCatalogue;
    // Each id must exist with this exact spelling and type. FindById would accept "heart attack"
    // for "Heart attack", so the spelling is compared separately below.
    const std::vector<std::pair<std::string, int>> named{
        {"Booster.Smoker", C::kRiskFactor},
        {"Booster.Overweight", C::kRiskFactor},
        {"Booster.Sedentary", C::kRiskFactor},
        {"Booster.JunkFoodAddict", C::kRiskFactor},
        {"Booster.Unlucky", C::kRiskFactor},
        {"Booster.Alcoholic", C::kRiskFactor},
        {"Booster.MorbidlyObese", C::kRiskFactor},
        {"Booster.Hereditary", C::kRiskFactor},
        {"Booster.Stage2", C::kRiskFactor},
        // The stage cures are cures so that the placebo setbacks can fool them.
        {"Condition.Stage6", C::kCure},
        {"Condition.Stage10", C::kCure},
        {"Condition.Stage11", C::kCure},
        {"Condition.Stage12.Suicide", C::kDisease},
        {"Hypertension", C::kDisease},
        {"Stroke", C::kDisease},
        {"Heart attack", C::kDisease},
        {"Lupus", C::kDisease},
        {"Lupus nephritis", C::kDisease},
        {"Major depression", C::kDisease},
        {"Dementia", C::kDisease},
        {"Lung cancer", C::kDisease},
        {"Emphysema", C::kDisease},
        {"Muscular dystrophy", C::kDisease},
        {"Muscular dystrophy 2", C::kDisease},
        {"Recovery.Nosocomephobia", C::kRecovery},
        {"Recovery.Nosocomephobia2", C::kRecovery},
        {"Recovery.BadMedicine", C::kRecovery},
        {"Recovery.BadDiagnosis", C::kRecovery},
        {"Recovery.SurgeryError", C::kRecovery},
        {"Recovery.NursesOnStrike", C::kRecovery},
        {"Recovery.DoctorsOnStrike", C::kRecovery},
        {"Recovery.Placebo", C::kRecovery},
        {"Recovery.Placebo2", C::kRecovery},
        {"Recovery.CountrySide", C::kRecovery},
        {"Drugs.PainKillers", C::kCure},
        {"Drugs.Antihypertensives", C::kCure},
        {"Drugs.Vitamins", C::kCure},
        {"Drugs.Antidepressant", C::kCure},
        {"Drugs.SleepingPills", C::kCure},
        {"Drugs.Antidiarrheal", C::kCure},
        {"Drugs.Inhalators", C::kCure},
        {"Drugs.Dialysis", C::kCure},
        {"Drugs.Calcium", C::kCure},
    };
    for (const auto& [id, type] : named) {
        const Condition* condition = Catalogue().FindById(id);
        ASSERT_TRUE(condition) << id << " is missing";
        EXPECT_EQ(condition->id, id) << "spelling";
        EXPECT_EQ(condition->type, type) << id;
    }
}

// Dots are removed before comparing, so "Recovery.BadMedicine" and "Recovery.Bad.Medicine" would
// both count for RecoveryBadMedicine and give 2, although their ids differ. A class without a row
// gives 0 through operator[].
TEST(ConditionsFile, EachEffectClassHasExactlyOneRow) {
    // A row whose id without its dots names one of these classes runs that class's effect.
    const std::set<std::string> classes{"RecoveryNosocomephobia", "RecoveryNosocomephobia2", "RecoveryPlacebo",
                                        "RecoveryPlacebo2",       "RecoveryBadMedicine",     "RecoveryBadDiagnosis",
                                        "RecoverySurgeryError",   "RecoveryNursesOnStrike",  "RecoveryDoctorsOnStrike"};
    std::map<std::string, int> rows;
    for (const Condition& condition : Catalogue().Conditions()) {
        std::string name = condition.id;
        name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
        if (classes.count(name)) ++rows[name];
    }
    for (const std::string& name : classes) EXPECT_EQ(rows[name], 1) << name;
}

TEST(ConditionsFile, EveryCureHasItsPlaceboAndPoisonVersions) {
    for (const Condition* cure : Catalogue().OfType(ConditionsCatalogue::kCure)) {
        // Without this skip a placebo would be asked for a placebo of its own.
        if (IsCureVariant(cure->id)) continue;
        for (const char* suffix : {".Placebo", ".Poison"}) {
            const Condition* variant = Catalogue().FindById(cure->id + suffix);
            ASSERT_TRUE(variant) << cure->id << suffix << " is missing";
            EXPECT_EQ(variant->id, cure->id + suffix);
            // Still a cure, so that the stronger placebo can turn a placebo into its poison.
            EXPECT_EQ(variant->type, ConditionsCatalogue::kCure) << variant->id;
        }
    }
    // The opposite direction: a variant whose base cure was renamed or removed passes the loop
    // above and is caught here.
    for (const Condition* variant : Catalogue().OfType(ConditionsCatalogue::kCure)) {
        if (!IsCureVariant(variant->id)) continue;
        // The cut is at the last dot, since the base has dots too: "Drugs.Calcium.Poison" gives
        // "Drugs.Calcium".
        const std::string base = variant->id.substr(0, variant->id.rfind('.'));
        const Condition* cure = Catalogue().FindById(base);
        EXPECT_TRUE(cure && cure->type == ConditionsCatalogue::kCure) << variant->id << " has no cure " << base;
    }
}

TEST(ConditionsFile, DrugsArePrescribedForDiseasesTheyList) {
    for (const Condition* cure : Catalogue().OfType(ConditionsCatalogue::kCure)) {
        // The prefix test leaves out the stage cures, such as "Condition.Stage6".
        if (cure->id.rfind("Drugs.", 0) != 0 || IsCureVariant(cure->id)) continue;
        // The drug events split the text on "||" alone and look for plain ids.
        EXPECT_FALSE(cure->prerequisite.empty()) << cure->id;
        EXPECT_EQ(cure->prerequisite.find_first_of("()&"), std::string::npos) << cure->id;
        for (const std::string& id : Prerequisite::NamedIds(cure->prerequisite)) {
            const Condition* disease = Catalogue().FindById(id);
            EXPECT_TRUE(disease && disease->type == ConditionsCatalogue::kDisease) << cure->id << " lists " << id;
        }
    }
}

// Equality checks both directions: a scripted id must carry the marker and no other id may.
// IsStageMarked looks for "stage" anywhere and in any case, so an ordinary id containing
// "Backstage" would count as marked.
TEST(ConditionsFile, OnlyStageScriptConditionsCarryTheStageMarker) {
    for (const Condition& condition : Catalogue().Conditions()) {
        const bool scripted = condition.id.rfind("Condition.Stage", 0) == 0 || condition.id == "Booster.Stage2";
        // A marked disease or risk factor would drop out of the gauges' totals.
        EXPECT_EQ(ConditionsCatalogue::IsStageMarked(condition.id), scripted) << condition.id;
    }
}

TEST(ConditionsFile, PointsPushTheWayTheirKindMeans) {
    for (const Condition& condition : Catalogue().Conditions()) {
        // Both start at 0, so lowest cannot end above 0 nor highest below it. highest == 0
        // therefore means that none of the sixteen values is positive: one init of -5 among zeros
        // gives -5 and 0, which passes as pure damage.
        double lowest = 0, highest = 0;
        for (std::size_t s = 0; s < ConditionsCatalogue::kSystemCount; ++s) {
            lowest = std::min({lowest, condition.init[s], condition.repeat[s]});
            highest = std::max({highest, condition.init[s], condition.repeat[s]});
        }
        const bool variant = IsCureVariant(condition.id);
        const bool placebo = variant && condition.id.find(".Placebo") != std::string::npos;
        switch (condition.type) {
        case ConditionsCatalogue::kDisease:
            EXPECT_TRUE(lowest < 0 && highest == 0) << condition.id << " must only damage";
            if (!ConditionsCatalogue::IsStageMarked(condition.id)) {
                const std::size_t own = ConditionsCatalogue::SystemIndex(condition.targetSystem);
                // SystemIndex gives kSystemCount for an unknown name, which would read past the
                // end of both arrays on the next line, so the test stops here.
                ASSERT_LT(own, ConditionsCatalogue::kSystemCount) << condition.id;
                EXPECT_TRUE(condition.init[own] < 0 || condition.repeat[own] < 0) << condition.id << " spares its system";
            }
            break;
        case ConditionsCatalogue::kCure:
            if (placebo) EXPECT_TRUE(lowest == 0 && highest == 0) << condition.id << " must be harmless";
            else if (variant) EXPECT_TRUE(lowest < 0 && highest == 0) << condition.id << " must only harm";
            else EXPECT_TRUE(highest > 0 && lowest == 0) << condition.id << " must only heal";
            break;
        case ConditionsCatalogue::kRiskFactor:
            // The buy panel lists only rises; a drop would hide a weaker multiplier from the player.
            EXPECT_GE(lowest, 0) << condition.id;
            // An init value would enter the multiplier through Cumulative, while CarefulPlayer
            // weighs a risk factor by repeat alone.
            EXPECT_TRUE(std::all_of(condition.init.begin(), condition.init.end(), [](double v) { return v == 0; }))
                << condition.id;
            break;
        default:
            EXPECT_EQ(highest, 0) << condition.id << " must not heal";
        }
    }
}

TEST(ConditionsFile, TimingGivesFiniteTotalsAndRiskFactorsOneTickPerSecond) {
    for (const Condition& condition : Catalogue().Conditions()) {
        // Cumulative and the careful player's TicksWithin both divide by the interval.
        EXPECT_GT(condition.updateInterval, 0) << condition.id;
        // TicksWithin treats 0 as ticking without end and a negative count as not ticking at all.
        EXPECT_GE(condition.repeatCount, -1) << condition.id;
        if (condition.type == ConditionsCatalogue::kRiskFactor) {
            // The multiplier total and the buy panel count one second of a risk factor.
            EXPECT_EQ(condition.updateInterval, 1000) << condition.id;
        }
    }
    // A malformed number in any disease or risk factor that counts becomes NaN and spreads through
    // the sum, so one check covers them all. Damage is stored as negative points, hence a total
    // below zero.
    const double total = Catalogue().TotalDiseasesPoints();
    EXPECT_TRUE(std::isfinite(total));
    EXPECT_LT(total, 0);
}

TEST(ConditionsFile, PricesSuitThePurseAndTheFreeUpgrades) {
    constexpr double purseLimit = 50;  // no bonus popup comes once the purse holds that much
    for (const Condition& condition : Catalogue().Conditions()) {
        // A malformed cost fails here too, since NaN is not equal to itself.
        EXPECT_EQ(condition.cost, std::floor(condition.cost)) << condition.id << " is paid in whole points";
        if (condition.type == ConditionsCatalogue::kCure) {
            EXPECT_EQ(condition.cost, 0) << condition.id << " is never bought";
            continue;
        }
        // Stage-marked conditions are not for sale, so apart from being whole numbers their prices
        // are not limited.
        if (ConditionsCatalogue::IsStageMarked(condition.id)) continue;
        // A free upgrade weighs a candidate int(50 / cost): above 50 it could never be granted.
        EXPECT_GT(condition.cost, 0) << condition.id;
        // At a cost of 50 the weight is 1; at 51 the division gives less than 1 and is cut to 0.
        EXPECT_LE(condition.cost, purseLimit) << condition.id;
        // Adding 0.5 before floor rounds to the nearest whole point. A price of 33 becomes 49.5
        // and rounds to 50, which still fits; 34 becomes 51 and fails, so 33 is the highest whole
        // price for a disease.
        if (condition.type == ConditionsCatalogue::kDisease) {
            // One stage prices diseases at one and a half times.
            EXPECT_LE(std::floor(condition.cost * 1.5 + 0.5), purseLimit) << condition.id;
        }
    }
}
