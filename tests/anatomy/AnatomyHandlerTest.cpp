/*
 * Checks how condition points change the health of a body's eight systems, and what the handler
 * reports about them. Each test sets healths on a real body, sends points through the handler and
 * reads the result back, so the handler's arithmetic and the setter's latch at zero are exercised
 * together. The stage supplies shared state that alters the outcome: the balance factors, the cure
 * percentage and the recovery flag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "anatomy/Anatomy.hpp"
#include "anatomy/AnatomyHandler.hpp"
#include "anatomy/AnatomyPoints.hpp"
#include "anatomy/SystemBase.hpp"
#include "clock/GlobalClock.hpp"
#include "stages/StageBalanceModifier.hpp"
#include "support/GameTime.hpp"

using namespace tavorin;
using anatomy::Anatomy;
using anatomy::AnatomyHandler;
using anatomy::AnatomyPoints;
using anatomy::SystemBase;

namespace {

constexpr int DISEASE = 1;
constexpr int CURE = 2;
constexpr int RISK_FACTOR = 3;
constexpr int RECOVERY = 4;

AnatomyPoints All(double value) { return {value, value, value, value, value, value, value, value}; }

class AnatomyHandlerTest : public testsupport::GameTimeTest {
protected:
    // The member initialisers run before this body, so the anatomy and the handler already exist
    // when the clock and the balance reach the stage. The tests here start no clock.
    AnatomyHandlerTest() {
        stage.clock = &stageClock;
        stage.balance = &balance;
    }

    // Each key must be an exact system name, since GetSystemByName gives null for an unknown one
    // and the result is used at once.
    void SetHealths(const std::map<std::string, double>& healths) {
        for (const auto& [name, health] : healths) body.GetSystemByName(name)->SetHealth(health);
    }
    std::vector<std::string> Names(const std::vector<SystemBase*>& systems) {
        std::vector<std::string> names;
        for (const SystemBase* s : systems) names.push_back(s->SystemName());
        return names;
    }

    clock::GlobalClock stageClock{regulator};
    stages::StageBalanceModifier balance;
    Anatomy body{regulator, stage};
    AnatomyHandler handler{body, stage};
    AnatomyPoints noBoosters = All(1);
};

TEST_F(AnatomyHandlerTest, ADiseaseIsWeighedByItsSystemsMultiplierAndTheFactorOfTheCuresState) {
    balance.AnatomyHandlerFactorBeforeCure = 1.3;
    balance.AnatomyHandlerFactorAfterCure = 0.95;
    // Both weights multiply the points: -0.5 x 1.1 x 1.3 = -0.715, so 80 falls to 79.285.
    AnatomyPoints boosters = All(1);
    boosters.Circulatory = 1.1;
    AnatomyPoints disease;
    disease.Circulatory = -0.5;

    struct Case {
        std::optional<int> cure;
        int type;
        double loss;
    };
    const std::vector<Case> cases{
        {0, DISEASE, 0.715},         // before the cure: x 1.1 x 1.3
        {1, DISEASE, 0.5225},        // the cure shows 1 %: x 1.1 x 0.95
        {1, RECOVERY, 0.5225},       // setbacks are weighed alike
        {std::nullopt, DISEASE, 0.55},  // no cure meter yet: factor 1
    };
    for (const Case& c : cases) {
        // Back to 80 in every pass, or the losses of the cases would add up.
        body.Circulatory()->SetHealth(80);
        stage.curePercentage = c.cure;
        handler.UpdateAnatomySystems(disease, c.type, boosters);
        EXPECT_NEAR(80 - body.Circulatory()->Health(), c.loss, 1e-12);
        EXPECT_EQ(body.Digestive()->Health(), 100);
    }
}

TEST_F(AnatomyHandlerTest, CuresAndPointsWithoutAConditionArePlainAndClampedAt100) {
    balance.AnatomyHandlerFactorBeforeCure = 3;
    stage.curePercentage = 0;
    SetHealths({{"Circulatory", 99}, {"Renal", 40}});
    // Weighed like a disease, the cure would add 2 x 5 x 3 = 30 to Renal; the expected 42 shows
    // the 2 points added as they are. Circulatory would reach 101 and is cut to 100.
    handler.UpdateAnatomySystems(All(2), CURE, All(5));
    EXPECT_EQ(body.Circulatory()->Health(), 100);
    EXPECT_EQ(body.Immune()->Health(), 100);
    EXPECT_EQ(body.Renal()->Health(), 42);

    handler.UpdateAnatomySystems(All(-0.5), std::nullopt, All(5));  // the collapse damage
    EXPECT_EQ(body.Renal()->Health(), 41.5);
    EXPECT_EQ(body.Skeletal()->Health(), 99.5);
}

TEST_F(AnatomyHandlerTest, ARiskFactorsOwnUpdatesChangeNothingNotEvenTheClamp) {
    body.Nervous()->SetHealth(130);
    // The risk factor type skips the addition and the clamp alike, hence 130 survives.
    handler.UpdateAnatomySystems(All(-10), RISK_FACTOR, All(1));
    EXPECT_EQ(body.Nervous()->Health(), 130);
    EXPECT_EQ(body.Immune()->Health(), 100);
    // Zero points of a disease still run the clamp, which brings 130 down to 100.
    handler.UpdateAnatomySystems(AnatomyPoints{}, DISEASE, noBoosters);
    EXPECT_EQ(body.Nervous()->Health(), 100);
}

TEST_F(AnatomyHandlerTest, ASystemPushedBelowZeroIsDeadAtZeroAndStaysThere) {
    body.Skeletal()->SetHealth(3);
    AnatomyPoints blow;
    blow.Skeletal = -7;
    // 3 - 7 = -4 is held at 0 and the system counts as dead, so the 20 points that follow are
    // dropped.
    handler.UpdateAnatomySystems(blow, DISEASE, noBoosters);
    EXPECT_EQ(body.Skeletal()->Health(), 0);
    handler.UpdateAnatomySystems(All(20), CURE, noBoosters);
    EXPECT_EQ(body.Skeletal()->Health(), 0);
    EXPECT_EQ(body.Muscular()->Health(), 100);

    stage.inRecovery = true;  // the lost run's recovery heals the dead too
    handler.UpdateAnatomySystems(All(20), CURE, noBoosters);
    EXPECT_EQ(body.Skeletal()->Health(), 20);
}

TEST_F(AnatomyHandlerTest, TheClampRunsThroughTheSetterInRecoveryToo) {
    stage.inRecovery = true;
    body.Digestive()->SetHealth(0);
    // During recovery the setter stores negative values, so the health stays at -5 until
    // RegulateSystems raises it to 0.
    body.Digestive()->SetHealth(-5);
    body.Renal()->SetHealth(115);
    handler.RegulateSystems();
    EXPECT_EQ(body.Digestive()->Health(), 0);
    EXPECT_EQ(body.Renal()->Health(), 100);
}

TEST_F(AnatomyHandlerTest, SystemsByHealthComeLowestFirstWithTiesInAFixedOrder) {
    SetHealths({{"Circulatory", 0}, {"Digestive", 0}, {"Muscular", 0}, {"Nervous", 0}, {"Respiratory", 0},
                {"Skeletal", 0}, {"Renal", 0}, {"Immune", 40}});
    // The tie order is neither alphabetical nor the order in which the body owns its systems, so
    // it has to be kept as listed.
    const std::vector<std::string> sevenAtZero{"Muscular",    "Renal",     "Nervous",    "Skeletal",
                                               "Respiratory", "Digestive", "Circulatory"};
    EXPECT_EQ(Names(handler.GetSystemsByHealth(0, true)), sevenAtZero);
    EXPECT_EQ(Names(handler.GetSystemsByHealth(0)), sevenAtZero);
    std::vector<std::string> all = sevenAtZero;
    all.push_back("Immune");
    EXPECT_EQ(Names(handler.GetSystemsByHealth(40)), all);
    EXPECT_EQ(Names(handler.GetSystemsByHealth(39.9)), sevenAtZero);
}

TEST_F(AnatomyHandlerTest, SystemsByHealthTakesThoseAtOrBelowTheLimit) {
    SetHealths({{"Digestive", 20}, {"Muscular", 50}, {"Renal", 50.01}});
    EXPECT_EQ(Names(handler.GetSystemsByHealth(50)), (std::vector<std::string>{"Digestive", "Muscular"}));
    EXPECT_TRUE(handler.GetSystemsByHealth(10).empty());
}

TEST_F(AnatomyHandlerTest, OverallHealthCutsTheSumAndRoundsTheMeanHalvesUp) {
    struct Case {
        double each;
        double renal;
        double overall;
    };
    // 7 x 99.9 = 699.3, cut 699, / 7 = 99.857; 7 x 0.5 = 3.5, cut 3, / 7 = 0.43;
    // 6 x 100 + 3.5 = 603.5, cut 603, / 7 = 86.14; 6 x 50 + 24.5 = 324.5, cut 324, / 7 = 46.29.
    const std::vector<Case> cases{{99.9, 99.9, 100}, {0, 0, 0},     {0.5, 0.5, 0},
                                  {100, 3.5, 86},    {50, 24.5, 46}, {100, 100, 100}};
    // Only the row of 0.5 depends on the cut: 3.5 / 7 is exactly 0.5 and would round up to 1,
    // whereas 3 / 7 rounds to 0.
    for (const Case& c : cases) {
        // The row of 0 kills its systems, and on a shared body the later rows could not raise them
        // again.
        Anatomy fresh(regulator, stage);
        for (SystemBase* system : fresh.AllSystem()) system->SetHealth(c.each);
        fresh.Renal()->SetHealth(c.renal);
        fresh.Immune()->SetHealth(0);  // not part of it
        EXPECT_EQ(AnatomyHandler(fresh, stage).OverallHealth(), c.overall) << c.each << ", renal " << c.renal;
    }
}

TEST_F(AnatomyHandlerTest, HealthGettersReadTheirOwnSystem) {
    // Eight different values, so a getter that reads another system shows up.
    SetHealths({{"Circulatory", 1}, {"Digestive", 2}, {"Immune", 3}, {"Muscular", 4}, {"Nervous", 5}, {"Renal", 6},
                {"Respiratory", 7}, {"Skeletal", 8}});
    EXPECT_EQ((std::vector<double>{handler.CirculatoryHealth(), handler.DigestiveHealth(), handler.ImmuneHealth(),
                                   handler.MuscularHealth(), handler.NervousHealth(), handler.RenalHealth(),
                                   handler.RespiratoryHealth(), handler.SkeletalHealth()}),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(AnatomyHandlerTest, ADisposedHandlerLeavesTheBodyAlone) {
    handler.Dispose();
    handler.UpdateAnatomySystems(All(-50), CURE, noBoosters);
    handler.RegulateSystems();
    EXPECT_EQ(body.Renal()->Health(), 100);
    // A live handler would list all eight systems for a limit of 100.
    EXPECT_TRUE(handler.GetSystemsByHealth(100).empty());
    // NaN is unequal even to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(handler.ImmuneHealth()));
}

}  // namespace
