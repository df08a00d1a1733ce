/*
 * Builds condition catalogues from XML rows and checks how attributes become values, how ids are
 * looked up, which class a row gets, what the totals add up to and which rows are traced. Build
 * parses the rows into a document kept by the fixture and makes a dictionary from it; the checks
 * then compare conditions, points, lists of ids or the trace lines collected meanwhile. Scripted
 * changes are made on the catalogue's shared objects, which lookups hand out, while CreateById and
 * a second catalogue start again from the document. The last test puts the game's own conditions
 * file through the same steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "anatomy/Anatomy.hpp"
#include "anatomy/AnatomyPoints.hpp"
#include "healthconditions/ConditionTextSource.hpp"
#include "healthconditions/ConditionsFixture.hpp"
#include "healthconditions/HealthCondition.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "healthconditions/HealthConditionRegistry.hpp"
#include "healthconditions/HealthConditionType.hpp"

using namespace tavorin;
using anatomy::AnatomyPoints;
using healthconditions::HealthCondition;
using healthconditions::HealthConditionBase;
using healthconditions::HealthConditionContext;
using healthconditions::HealthConditionDictionary;
using healthconditions::HealthConditionRegistry;
using healthconditions::HealthConditionType;
using testsupport::All;
using testsupport::TraceLines;

namespace {

// The attributes go into the row as they are, without escaping, so a test can also write faulty
// ones.
std::string Row(const std::string& attributes) { return "<condition " + attributes + "/>\n"; }

// The risk factor of the file's own example, written in the file's attribute order.
const std::string SMOKER =
    Row(R"(id="Booster.Smoker" type="3" description="Smoking." cost="12" severity="2" repeatCount="0" )"
        R"(updateInterval="1000" repeatOverride="false" initCirculatory="0" initDigestive="0" initImmune="0" )"
        R"(initMuscular="0" initNervous="0" initRespiratory="0" initSkeletal="0" initRenal="0" )"
        R"(repeatCirculatory="0.10" repeatDigestive="0" repeatImmune="0" repeatMuscular="0" repeatNervous="0" )"
        R"(repeatRespiratory="0.25" repeatSkeletal="0" repeatRenal="0" prerequiste="" targetSystem="")");

// Compares within 1e-9 because totals are sums and products of decimal fractions such as 0.10,
// which have no exact binary value. In the braced lists of the tests Circulatory is the first
// number, Renal the fourth and Respiratory the seventh.
void ExpectPoints(const AnatomyPoints& actual, const AnatomyPoints& expected, const std::string& what) {
    EXPECT_NEAR(actual.Circulatory, expected.Circulatory, 1e-9) << what;
    EXPECT_NEAR(actual.Digestive, expected.Digestive, 1e-9) << what;
    EXPECT_NEAR(actual.Immune, expected.Immune, 1e-9) << what;
    EXPECT_NEAR(actual.Renal, expected.Renal, 1e-9) << what;
    EXPECT_NEAR(actual.Muscular, expected.Muscular, 1e-9) << what;
    EXPECT_NEAR(actual.Nervous, expected.Nervous, 1e-9) << what;
    EXPECT_NEAR(actual.Respiratory, expected.Respiratory, 1e-9) << what;
    EXPECT_NEAR(actual.Skeletal, expected.Skeletal, 1e-9) << what;
}

// Keeps the order of the list, so a comparison of ids also checks the order in which conditions
// are returned.
std::vector<std::string> Ids(const std::vector<HealthConditionBase*>& conditions) {
    std::vector<std::string> ids;
    for (const HealthConditionBase* c : conditions) ids.push_back(c->Id());
    return ids;
}

class DictionaryTest : public testsupport::ConditionsTest {
protected:
    // A second call replaces the document that the conditions of an earlier catalogue read from,
    // so a test that builds in a loop lets each catalogue go before the next one is built. Without
    // a registry the rows become plain conditions.
    std::unique_ptr<HealthConditionDictionary> Build(const std::string& rows,
                                                     const HealthConditionRegistry& classes = {}) {
        document = std::make_unique<pugi::xml_document>();
        Load(*document, rows);
        return std::make_unique<HealthConditionDictionary>(*document, context, classes);
    }

    std::unique_ptr<pugi::xml_document> document;
};

// A class with an effect of its own, as the recovery setbacks have.
class OwnEffect : public HealthCondition {
public:
    using HealthCondition::HealthCondition;
};

// OwnEffect adds nothing to the base class; it exists so that a dynamic_cast can tell whether the
// registered class or the plain one was made. The name given has to be the id without its dots.
HealthConditionRegistry WithOwnEffect(const std::string& className) {
    HealthConditionRegistry classes;
    classes.Register(className, [](pugi::xml_node element, const HealthConditionContext& context) {
        return std::make_unique<OwnEffect>(element, context);
    });
    return classes;
}

TEST_F(DictionaryTest, ARowFillsEveryFieldAndTheTextsOfTheActiveLanguage) {
    texts.texts = {{"Condition.Name.Booster.Smoker", "Smoker"},
                   {"Condition.Desc.Booster.Smoker", "Lights up twenty a day."},
                   {"Condition.ShortDesc.Booster.Smoker", "{0} smokes."}};
    // The raw string needs its own delimiter x because the text holds a closing bracket followed
    // by a quote, which would end a plain one. The attribute is spelled prerequiste in the rows,
    // and Prerequisite() reads it under that spelling.
    const auto catalogue = Build(SMOKER + Row(R"x(id="Lupus" type="1" prerequiste="Booster.Hereditary()" )x"
                                              R"(targetSystem="Immune" initImmune="-3" repeatImmune="-0.5" )"
                                              R"(repeatCount="-1" updateInterval="2000")"));
    ASSERT_EQ(catalogue->Conditions().size(), 2u);

    const HealthCondition& smoker = *catalogue->Conditions()[0];
    EXPECT_EQ(smoker.Id(), "Booster.Smoker");
    EXPECT_EQ(smoker.Type(), HealthConditionType::BOOSTER);
    EXPECT_EQ(smoker.Cost(), 12);
    EXPECT_EQ(smoker.Severity(), 2);
    EXPECT_EQ(smoker.RepeatCount(), 0);
    EXPECT_EQ(smoker.ConditionUpdateInterval(), 1000);
    EXPECT_EQ(smoker.Prerequisite(), "");
    EXPECT_EQ(smoker.TargetSystem(), "");
    EXPECT_EQ(smoker.DisplayName(), "Smoker");
    EXPECT_EQ(smoker.Description(), "Lights up twenty a day.");
    EXPECT_EQ(smoker.EventDescription(), "{0} smokes.");
    EXPECT_EQ(smoker.TickCount(), 0);
    ExpectPoints(smoker.InitialAnatomyPoints(), {}, "smoker's initial points");
    ExpectPoints(smoker.IncrementalAnatomyPoints(), {0.10, 0, 0, 0, 0, 0, 0.25, 0}, "smoker's increments");
    // The row's description attribute is not what Description() returns: that text comes from the
    // language resources, and the attribute can still be read from the element.
    EXPECT_STREQ(smoker.HealthConditionXml().attribute("description").value(), "Smoking.");

    const HealthCondition& lupus = *catalogue->Conditions()[1];
    EXPECT_EQ(lupus.Prerequisite(), "Booster.Hereditary()");
    EXPECT_EQ(lupus.TargetSystem(), "Immune");
    EXPECT_EQ(lupus.RepeatCount(), -1);
    EXPECT_EQ(lupus.Cost(), 0);
    // No resources in the language: the name falls back to the id, the rest stays empty.
    EXPECT_EQ(lupus.DisplayName(), "Lupus");
    EXPECT_EQ(lupus.Description(), "");
    EXPECT_EQ(lupus.EventDescription(), "");
    EXPECT_EQ(lupus.InitialAnatomyPoints().Immune, -3);
    EXPECT_EQ(lupus.IncrementalAnatomyPoints().Immune, -0.5);
}

TEST_F(DictionaryTest, NumbersAreReadByTheFilesRuleAndTextThatIsNoNumberIsTracedOnce) {
    struct Case {
        const char* text;  // nullptr: the attributes are missing
        double cost;       // a real attribute
        int repeatCount;   // a whole one
        double points;     // a system's points
        bool traced;
    };
    const double nan = std::nan("");
    // Blanks around a number are dropped; a sign, a missing leading zero and an exponent are
    // accepted. A whole attribute is cut towards zero, so -2.9 gives -2. Text that is a number
    // just in part, such as 12abc, and one too large for a double, such as 1e999, count as no
    // number. The cost is then NaN, while repeat counts and points become 0, so that bad text
    // cannot spoil the totals. Missing and blank attributes are plain zeros and are not traced.
    const std::vector<Case> cases{
        {nullptr, 0, 0, 0, false},
        {"", 0, 0, 0, false},
        {"  ", 0, 0, 0, false},
        {" 12 ", 12, 12, 12, false},
        {"\t0.10\n", 0.10, 0, 0.10, false},
        {"2.9", 2.9, 2, 2.9, false},
        {"-2.9", -2.9, -2, -2.9, false},
        {"+3", 3, 3, 3, false},
        {".5", 0.5, 0, 0.5, false},
        {"1e3", 1000, 1000, 1000, false},
        {"abc", nan, 0, 0, true},
        {"12abc", nan, 0, 0, true},
        {"1,5", nan, 0, 0, true},
        {"- 4", nan, 0, 0, true},
        {"+-4", nan, 0, 0, true},
        {"inf", nan, 0, 0, true},
        {"1e999", nan, 0, 0, true},
    };
    for (const Case& c : cases) {
        const std::string value = c.text == nullptr ? "" : c.text;
        // The same text goes into three attributes, one for each kind of reading: a real number, a
        // whole one and a system's points.
        const std::string attributes = c.text == nullptr ? ""
                                                         : "cost=\"" + value + "\" repeatCount=\"" + value +
                                                               "\" initCirculatory=\"" + value + "\"";
        TraceLines trace;
        const auto catalogue = Build(Row(R"(id="Flu" type="1" updateInterval="1000" )" + attributes));
        const std::string what = c.text == nullptr ? "missing" : "\"" + value + "\"";
        ASSERT_EQ(catalogue->Conditions().size(), 1u) << what;
        const HealthCondition& flu = *catalogue->Conditions()[0];
        // NaN compares unequal to itself, so it needs a check of its own.
        if (std::isnan(c.cost))
            EXPECT_TRUE(std::isnan(flu.Cost())) << what;
        else
            EXPECT_DOUBLE_EQ(flu.Cost(), c.cost) << what;
        EXPECT_EQ(flu.RepeatCount(), c.repeatCount) << what;
        EXPECT_DOUBLE_EQ(flu.InitialAnatomyPoints().Circulatory, c.points) << what;
        if (!c.traced) {
            EXPECT_TRUE(trace.lines.empty()) << what;
            continue;
        }
        // One line per attribute, each naming the file, the element and the attribute.
        ASSERT_EQ(trace.lines.size(), 3u) << what;
        const std::string place =
            "[HealthConditionDictionary] assets/conditions/conditions.xml, condition element 1 \"Flu\"";
        // Searching backwards from position 0 can match just at the start, so this checks that the
        // line begins with the place.
        EXPECT_EQ(trace.lines[0].rfind(place, 0), 0u) << trace.lines[0];
        EXPECT_NE(trace.lines[0].find("cost \"" + value + "\" is not a number"), std::string::npos) << trace.lines[0];
        // The lines come in the order cost, repeatCount, initCirculatory, so the indexes here
        // depend on the order in which the attributes are read.
        EXPECT_NE(trace.lines[1].find("repeatCount"), std::string::npos) << trace.lines[1];
        EXPECT_NE(trace.lines[2].find("initCirculatory"), std::string::npos) << trace.lines[2];
        // Copies made during the run read the element again without tracing it again.
        trace.lines.clear();
        EXPECT_NE(flu.Clone(), nullptr);
        EXPECT_NE(catalogue->CreateById("Flu"), nullptr);
        EXPECT_TRUE(trace.lines.empty()) << what;
    }
}

TEST_F(DictionaryTest, FindByIdIgnoresCaseAndHandsOutTheSharedCatalogueObject) {
    TraceLines trace;
    const auto catalogue = Build(SMOKER + Row(R"(id="Major depression" type="1" cost="5" updateInterval="1000")") +
                                 Row(R"(id="BOOSTER.smoker" type="3" cost="99" updateInterval="1000")"));
    // The third row has the same id in other letters. The lookup ignores case, so the first row
    // wins and its cost of 12 is what every spelling finds; the checks compare pointers to show
    // that it is one shared object.
    HealthConditionBase* smoker = catalogue->FindById("Booster.Smoker");
    ASSERT_NE(smoker, nullptr);
    EXPECT_EQ(catalogue->FindById("booster.smoker"), smoker);
    EXPECT_EQ(catalogue->FindById("BOOSTER.SMOKER"), smoker);
    EXPECT_EQ(smoker->Cost(), 12) << "the first of two rows with one id";
    EXPECT_EQ(catalogue->FindById("major Depression"), catalogue->Conditions()[1].get());
    EXPECT_EQ(catalogue->FindById("Booster.Smoke"), nullptr);
    EXPECT_EQ(catalogue->FindById(""), nullptr);
    // The later row stays in the catalogue, but no lookup reaches it.
    EXPECT_EQ(catalogue->Conditions().size(), 3u);
    // The repeated id is the one thing traced, with the number of the later row.
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("condition element 3 \"BOOSTER.smoker\""), std::string::npos) << trace.lines[0];

    // A stage script's change is what every later lookup sees.
    smoker->SetCost(10);
    EXPECT_EQ(catalogue->FindById("booster.smoker")->Cost(), 10);
}

TEST_F(DictionaryTest, CreateByIdMakesANewPlainConditionWithTheFilesValues) {
    const auto catalogue = Build(SMOKER + Row(R"(id="Recovery.Placebo" type="4" cost="8" updateInterval="1000")"),
                                 WithOwnEffect("RecoveryPlacebo"));
    HealthConditionBase* smoker = catalogue->FindById("Booster.Smoker");
    // These changes on the shared object are what a stage script does. The condition made below
    // must show none of them, since it is read from the element and not copied from the catalogue.
    smoker->SetCost(10);
    smoker->IncrementalAnatomyPoints().Circulatory = 0.5;
    smoker->SetTickCount(7);

    const std::unique_ptr<HealthCondition> made = catalogue->CreateById("booster.SMOKER");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made.get(), smoker);
    EXPECT_EQ(made->Id(), "Booster.Smoker");
    EXPECT_EQ(made->Cost(), 12);
    EXPECT_DOUBLE_EQ(made->IncrementalAnatomyPoints().Circulatory, 0.10);
    EXPECT_EQ(made->TickCount(), 0);
    // The condition made first is still alive during the comparison, so equal pointers could not
    // come from reused memory.
    EXPECT_NE(catalogue->CreateById("Booster.Smoker"), made) << "a new object at every call";

    // The catalogue object of an id with a class of its own is of that class; CreateById is plain.
    EXPECT_NE(dynamic_cast<OwnEffect*>(catalogue->FindById("Recovery.Placebo")), nullptr);
    const auto plain = catalogue->CreateById("Recovery.Placebo");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<OwnEffect*>(plain.get()), nullptr);
    // Clone keeps the class of the object it is called on, so a plain condition gives plain clones
    // even where a class is registered for the id.
    EXPECT_EQ(dynamic_cast<OwnEffect*>(plain->Clone().get()), nullptr) << "its clones stay plain";

    EXPECT_EQ(catalogue->CreateById("Booster.Alcoholic"), nullptr);
}

TEST_F(DictionaryTest, ClassesAreChosenByTheIdWithoutItsDotsLetterCaseIncluded) {
    // With the dots removed, the first id matches the registered name exactly. The second differs
    // in case and the third has a 2 at the end, so both stay plain: the whole name has to match,
    // unlike in FindById, which ignores case.
    const auto catalogue = Build(Row(R"(id="Recovery.Bad.Medicine" type="4" updateInterval="1000")") +
                                     Row(R"(id="recovery.badmedicine" type="4" updateInterval="1000")") +
                                     Row(R"(id="RecoveryBadMedicine2" type="4" updateInterval="1000")"),
                                 WithOwnEffect("RecoveryBadMedicine"));
    EXPECT_EQ(HealthConditionRegistry::ClassNameOf("Recovery.Bad.Medicine"), "RecoveryBadMedicine");
    EXPECT_NE(dynamic_cast<OwnEffect*>(catalogue->Conditions()[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<OwnEffect*>(catalogue->Conditions()[1].get()), nullptr);
    EXPECT_EQ(dynamic_cast<OwnEffect*>(catalogue->Conditions()[2].get()), nullptr);
}

TEST_F(DictionaryTest, TotalsWeighADiseaseYearByOneSecondOfEveryRiskFactorAndLeaveStageConditionsOut) {
    struct Case {
        const char* what;
        std::string rows;
        AnatomyPoints boosters;
        // One number for all eight systems, because the sum of the disease points is spread evenly
        // over them.
        double diseases;
    };
    const std::string flu = Row(R"(id="Flu" type="1" updateInterval="1000" repeatCirculatory="-0.1")");
    // Flu at one tick a second makes 365 ticks: -0.1 * 365 = -36.5, or -4.5625 for each of the
    // eight systems. Multipliers start at 1 and gain what a risk factor gives in one second, so
    // the smoker's 0.10 makes 1.10 and turns the flu into -40.15 / 8, while 0.4 every two seconds
    // adds 0.2. The stroke is capped at ten ticks: -5 - 10 = -15. Ids that contain Stage, in any
    // case, are left out of both totals.
    const std::vector<Case> cases{
        {"nothing", "", All(1), 0},
        {"one disease, no risk factor: 365 ticks over eight systems", flu, All(1), -36.5 / 8},
        {"a risk factor raises the multipliers by its increments", SMOKER, {1.10, 1, 1, 1, 1, 1, 1.25, 1}, 0},
        {"the disease weighed by its system's multiplier",
         flu + SMOKER,
         {1.10, 1, 1, 1, 1, 1, 1.25, 1},
         -36.5 * 1.10 / 8},
        {"stage risk factors and stage diseases stay out",
         flu + Row(R"(id="Booster.Stage2" type="3" updateInterval="1000" repeatCirculatory="0.5")") +
             Row(R"(id="Condition.STAGE6" type="1" updateInterval="1000" repeatCirculatory="-9")"),
         All(1), -36.5 / 8},
        {"initial points count, and a repeat count caps the ticks",
         Row(R"(id="Stroke" type="1" repeatCount="10" updateInterval="1000" initNervous="-5" repeatNervous="-1")"),
         All(1), -15.0 / 8},
        {"a risk factor ticking every 2 s gives half its increment in one second",
         Row(R"(id="Booster.Unlucky" type="3" updateInterval="2000" repeatRenal="0.4")"),
         {1, 1, 1, 1.2, 1, 1, 1, 1},
         0},
        {"cures, recovery setbacks and a row without a type are in no total",
         Row(R"(id="Aspirin" type="2" updateInterval="1000" repeatCirculatory="2")") +
             Row(R"(id="Recovery.CountrySide" type="4" updateInterval="1000" repeatCirculatory="-1")") +
             Row(R"(id="Untyped" updateInterval="1000" repeatCirculatory="-1")"),
         All(1), 0},
        {"an uncapped row without a period counts no ticks",
         Row(R"(id="Fever" type="1" updateInterval="0" initDigestive="-2" repeatDigestive="-1")"), All(1), -2.0 / 8},
    };
    for (const Case& c : cases) {
        const auto catalogue = Build(c.rows);
        ExpectPoints(catalogue->TotalBoosterpoints(), c.boosters, c.what);
        // The expected value is the same for every system, also where the disease hurts just one
        // of them.
        ExpectPoints(catalogue->TotalDiseasesPoints(), All(c.diseases), c.what);
    }
}

// System names are compared without regard to case, and a condition has to match both the system
// and one of the types asked for. Type 3 is the exception: a risk factor is listed for whichever
// system is asked, whether its own is empty, as the smoker's is, or another one.
TEST_F(DictionaryTest, GetBySystemGivesTheSystemsConditionsOfTheTypesAskedAndEveryRiskFactorWithType3) {
    const auto catalogue =
        Build(Row(R"(id="Hypertension" type="1" targetSystem="Circulatory" updateInterval="1000")") + SMOKER +
              Row(R"(id="Gastritis" type="1" targetSystem="Digestive" updateInterval="1000")") +
              Row(R"(id="Anemia" type="1" targetSystem="circulatory" updateInterval="1000")") +
              Row(R"(id="Recovery.Heart" type="4" targetSystem="Circulatory" updateInterval="1000")") +
              Row(R"(id="Booster.Overweight" type="3" targetSystem="Digestive" updateInterval="1000")") +
              Row(R"(id="Aspirin" type="2" targetSystem="Circulatory" updateInterval="1000")"));
    using IdList = std::vector<std::string>;
    // The result follows the order of the rows and not that of the types asked for, which is why
    // diseases and risk factors are mixed here.
    EXPECT_EQ(Ids(catalogue->GetBySystem("circulatory", {1, 3})),
              (IdList{"Hypertension", "Booster.Smoker", "Anemia", "Booster.Overweight"}));
    EXPECT_EQ(Ids(catalogue->GetBySystem("CIRCULATORY", {1})), (IdList{"Hypertension", "Anemia"}));
    EXPECT_EQ(Ids(catalogue->GetBySystem("Circulatory", {4, 2})), (IdList{"Recovery.Heart", "Aspirin"}));
    EXPECT_EQ(Ids(catalogue->GetBySystem("Digestive", {3})), (IdList{"Booster.Smoker", "Booster.Overweight"}));
    EXPECT_EQ(Ids(catalogue->GetBySystem("Renal", {1})), IdList{});
    // An empty list of types asks for nothing and gives nothing; it does not mean all types.
    EXPECT_EQ(Ids(catalogue->GetBySystem("Renal", {})), IdList{});

    EXPECT_EQ(Ids(catalogue->FindByHealthConditionType(HealthConditionType::BOOSTER)),
              (IdList{"Booster.Smoker", "Booster.Overweight"}));
    EXPECT_EQ(Ids(catalogue->FindByHealthConditionType(HealthConditionType::CURE)), IdList{"Aspirin"});
    EXPECT_EQ(Ids(catalogue->FindByHealthConditionType(0)), IdList{});
}

TEST_F(DictionaryTest, ABadRowIsTracedWithItsPlaceAndNeverStopsTheCatalogue) {
    TraceLines trace;
    // Six condition elements are direct children of the root and are numbered 1 to 6. The one
    // inside the group and the element with another name are neither read nor counted, which is
    // why Cough is number 6.
    const auto catalogue =
        Build(Row(R"(type="1" cost="3" updateInterval="1000")") +
              Row(R"(id="Flu" type="1" targetSystem="Circulatroy" updateInterval="1000")") +
              Row(R"(id="Untyped" updateInterval="1000")") + Row(R"(id="Fever" type="1" repeatCount="0")") +
              Row(R"(id="Chill" type="1" repeatCount="-1")") +
              "<group><condition id=\"Nested\" type=\"1\" updateInterval=\"1000\"/></group>\n"
              "<notacondition id=\"Other\" type=\"1\"/>\n" +
              Row(R"(id="Cough" type="1" targetSystem=" respiratory" updateInterval="1000")"));
    using IdList = std::vector<std::string>;
    std::vector<std::string> ids;
    // Conditions() holds owning pointers rather than the raw ones that Ids takes, so the ids are
    // collected here.
    for (const auto& c : catalogue->Conditions()) ids.push_back(c->Id());
    EXPECT_EQ(ids, (IdList{"Flu", "Untyped", "Fever", "Chill", "Cough"}));

    // A misspelt system keeps its text: the disease is on no system's map.
    EXPECT_EQ(catalogue->FindById("Flu")->TargetSystem(), "Circulatroy");
    EXPECT_TRUE(catalogue->GetBySystem("Circulatory", {1}).empty());
    EXPECT_EQ(catalogue->FindById("Untyped")->Type(), 0);
    EXPECT_EQ(Ids(catalogue->FindByHealthConditionType(0)), IdList{"Untyped"});

    // Untyped and Chill give no line: a missing type simply reads as 0, and a repeat count of -1
    // never ticks, so it needs no period. Fever repeats without limit and has no interval, which
    // is worth a line.
    const std::vector<std::string> expected{
        "condition element 1 at byte ",
        "condition element 2 \"Flu\"",
        "condition element 4 \"Fever\"",
        "condition element 6 \"Cough\"",
    };
    // An assertion rather than an expectation, because the loop and the checks after it index the
    // lines.
    ASSERT_EQ(trace.lines.size(), expected.size()) << ::testing::PrintToString(trace.lines);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(trace.lines[i].find(expected[i]), std::string::npos) << trace.lines[i];
    EXPECT_NE(trace.lines[0].find("no id, the condition is left out"), std::string::npos) << trace.lines[0];
    EXPECT_NE(trace.lines[1].find("targetSystem \"Circulatroy\" names no body system"), std::string::npos);
    EXPECT_NE(trace.lines[2].find("no period"), std::string::npos) << trace.lines[2];
    EXPECT_NE(trace.lines[3].find("names no body system"), std::string::npos) << "blanks are part of a system's name";
    EXPECT_NE(trace.lines[1].find(" at byte "), std::string::npos) << "a parsed file gives the element's offset";
}

TEST_F(DictionaryTest, ADocumentWithoutConditionsGivesAnEmptyCatalogueWithNeutralTotals) {
    struct Case {
        const char* what;
        const char* xml;
        size_t conditions;
        size_t traced;
    };
    const std::vector<Case> cases{
        {"no root", "", 0, 1},
        {"an empty root", "<conditions/>", 0, 0},
        {"another root: its conditions are still read",
         R"(<catalogue><condition id="Flu" type="1" updateInterval="1000"/></catalogue>)", 1, 1},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        // The result is left unread on purpose: the empty text gives a document without a root,
        // and that is the first case.
        doc.load_string(c.xml);
        TraceLines trace;
        HealthConditionDictionary catalogue(doc, context);
        EXPECT_EQ(catalogue.Conditions().size(), c.conditions) << c.what;
        EXPECT_EQ(trace.lines.size(), c.traced) << c.what << ": " << ::testing::PrintToString(trace.lines);
        // Neutral means a multiplier of 1 and damage of 0. The one condition read in the last case
        // has no points, so it leaves both as they are.
        ExpectPoints(catalogue.TotalBoosterpoints(), All(1), c.what);
        ExpectPoints(catalogue.TotalDiseasesPoints(), All(0), c.what);
    }
}

TEST_F(DictionaryTest, EachRunBuildsAFullCatalogueOfItsOwnFromTheOneDocument) {
    pugi::xml_document doc;
    Load(doc, SMOKER + Row(R"(id="Flu" type="1" updateInterval="1000" repeatCirculatory="-0.1")"));
    auto first = std::make_unique<HealthConditionDictionary>(doc, context);
    HealthConditionBase* smoker = first->FindById("Booster.Smoker");
    // Changed on the first catalogue alone; the second one, built from the same document, has to
    // show the file's 12 again.
    smoker->SetCost(10);
    stageClock.StartClock();
    smoker->Init();  // a catalogue object never ticks in play; this one does, to show Dispose stops it
    EXPECT_TRUE(smoker->timer->Running());

    // Empties the catalogue, so lookups and CreateById give null afterwards, and the pointer taken
    // from FindById above must not be used past this line.
    first->Dispose();
    EXPECT_TRUE(first->Conditions().empty());
    EXPECT_EQ(first->FindById("Booster.Smoker"), nullptr);
    EXPECT_EQ(first->CreateById("Booster.Smoker"), nullptr);
    // Regulator events and a pause and resume of the clock, with the catalogue object still there,
    // give a timer or listener left behind by Dispose the chance to act. Then the object itself is
    // destroyed, after having been disposed.
    Events(100);
    stageClock.PauseClock();
    stageClock.ResumeClock();
    first.reset();

    const HealthConditionDictionary second(doc, context);
    ASSERT_EQ(second.Conditions().size(), 2u);
    EXPECT_EQ(second.FindById("Booster.Smoker")->Cost(), 12);
    // The smoker's 1.10 on the flu's -36.5, spread over eight systems: the totals are built again
    // in full and owe nothing to the first catalogue.
    ExpectPoints(second.TotalDiseasesPoints(), All(-36.5 * 1.10 / 8), "the second run's totals");
}

// The game's own conditions file. It is checked where the tree has it; the environment variable
// TAVORIN_CONDITIONS_FILE points the test at another copy.
TEST_F(DictionaryTest, TheGamesConditionsFileBuildsACleanCatalogue) {
    const char* overridden = std::getenv("TAVORIN_CONDITIONS_FILE");
    // TAVORIN_SOURCE_DIR has to be a string literal set by the build, since it is joined here with
    // the rest of the path at compile time.
    const std::filesystem::path path =
        overridden != nullptr ? overridden : TAVORIN_SOURCE_DIR "/assets/conditions/conditions.xml";
    // A tree without the file skips the test instead of failing it.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not in this tree";
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    ASSERT_TRUE(parsed) << path << ": " << parsed.description() << " at byte " << parsed.offset;
    // The dictionary also reads conditions below another root and merely traces it, so the name of
    // the root is checked here on its own.
    ASSERT_STREQ(doc.document_element().name(), "conditions");

    TraceLines trace;
    const HealthConditionDictionary catalogue(doc, context);
    EXPECT_TRUE(trace.lines.empty()) << ::testing::PrintToString(trace.lines);
    ASSERT_FALSE(catalogue.Conditions().empty());

    // Any of the eight systems would do as the sample, since the sum is spread evenly; the
    // comparison further down checks that the others are equal to it.
    const double gauge = catalogue.TotalDiseasesPoints().Circulatory;
    EXPECT_TRUE(std::isfinite(gauge));
    EXPECT_LT(gauge, 0) << "disease points damage";
    ExpectPoints(catalogue.TotalDiseasesPoints(), All(gauge), "one full scale for every gauge");
    const AnatomyPoints& boosters = catalogue.TotalBoosterpoints();
    for (double value : {boosters.Circulatory, boosters.Digestive, boosters.Immune, boosters.Renal, boosters.Muscular,
                         boosters.Nervous, boosters.Respiratory, boosters.Skeletal}) {
        EXPECT_TRUE(std::isfinite(value));
        // Multipliers start at 1 and risk factors are meant to add to them, so a value below 1
        // points to a negative increment in the file. The check before it catches a value that is
        // infinite or NaN.
        EXPECT_GE(value, 1);
    }

    // The ids the game's code names.
    for (const char* id : {"Booster.Smoker",
                           "Booster.Overweight",
                           "Booster.Sedentary",
                           "Booster.JunkFoodAddict",
                           "Booster.Unlucky",
                           "Booster.Alcoholic",
                           "Booster.MorbidlyObese",
                           "Booster.Stage2",
                           "Condition.Stage6",
                           "Condition.Stage10",
                           "Condition.Stage11",
                           "Condition.Stage12.Suicide",
                           "Stroke",
                           "Heart attack",
                           "Lupus",
                           "Lupus nephritis",
                           "Major depression",
                           "Dementia",
                           "Recovery.Nosocomephobia",
                           "Recovery.Nosocomephobia2",
                           "Recovery.BadMedicine",
                           "Recovery.NursesOnStrike",
                           "Recovery.DoctorsOnStrike",
                           "Recovery.Placebo",
                           "Recovery.Placebo2",
                           "Recovery.CountrySide"}) {
        // An assertion on the result follows, because the checks after it read through the
        // pointer.
        const HealthConditionBase* found = catalogue.FindById(id);
        ASSERT_NE(found, nullptr) << id;
        // FindById ignores case, so finding the condition does not prove the spelling; the exact
        // comparison does.
        EXPECT_EQ(found->Id(), id) << "the file spells it so";
        const auto made = catalogue.CreateById(id);
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(made->Cost(), found->Cost()) << id;
    }
    // Every cure has its placebo and its poison; the drug events swap them.
    for (const HealthConditionBase* cure : catalogue.FindByHealthConditionType(HealthConditionType::CURE)) {
        const std::string& id = cure->Id();
        // The placebos and poisons are cures themselves. Without this line the test would look for
        // a placebo of a placebo, such as an id ending in .Placebo.Placebo.
        if (id.find(".Placebo") != std::string::npos || id.find(".Poison") != std::string::npos) continue;
        EXPECT_NE(catalogue.FindById(id + ".Placebo"), nullptr) << id;
        EXPECT_NE(catalogue.FindById(id + ".Poison"), nullptr) << id;
    }
    // Every disease but those a stage script adds is on a system's map, and every map lists the
    // risk factors.
    for (const HealthConditionBase* disease : catalogue.FindByHealthConditionType(HealthConditionType::DISEASE)) {
        // Here the search for Stage minds the letter case and accepts it anywhere in the id.
        // Diseases with it in their id may have an empty system.
        if (disease->Id().find("Stage") == std::string::npos) {
            EXPECT_NE(disease->TargetSystem(), "") << disease->Id();
        }
    }
    // A risk factor belongs on every map, so asking any system for that type has to give as many
    // as the whole catalogue holds.
    const size_t riskFactors = catalogue.FindByHealthConditionType(HealthConditionType::BOOSTER).size();
    for (const std::string& system : anatomy::Anatomy::Systems())
        EXPECT_EQ(catalogue.GetBySystem(system, {HealthConditionType::BOOSTER}).size(), riskFactors) << system;
}

}  // namespace
