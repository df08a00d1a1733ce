#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "assets/BlitzPlayer.hpp"
#include "assets/CarefulPlayer.hpp"
#include "assets/CarelessPlayer.hpp"
#include "assets/ConditionsCatalogue.hpp"
#include "assets/RunSimulator.hpp"
#include "assets/StageBalance.hpp"

// These tests estimate the balance of the conditions file by playing the twelve stages with
// simulated players; their printed tables are the figures of docs/balance.md. Run this suite
// alone to see them.

using namespace tavorin::assets;
using C = ConditionsCatalogue;

namespace {

constexpr int kRuns = 100;

struct Summary {
    int wins = 0;
    int uncured = 0;  // won without the cure ever starting
    std::vector<double> winDays, winCures, doctorDays, spent;

    double Rate(int count) const { return static_cast<double>(count) / kRuns; }
};

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

using MakePlayer = std::function<std::unique_ptr<SimulatedPlayer>(std::uint64_t seed)>;

Summary Simulate(int stage, int difficulty, const MakePlayer& make) {
    Summary summary;
    for (int run = 0; run < kRuns; ++run) {
        const std::uint64_t seed = 7919ull * stage + 104729ull * difficulty + 15485863ull * run;
        RunSimulator simulator(C::File(), StageBalance::For(stage, difficulty), seed);
        const std::unique_ptr<SimulatedPlayer> player = make(seed ^ 0x9E3779B97F4A7C15ull);
        const RunSimulator::Outcome outcome = simulator.Play(*player);
        EXPECT_FALSE(outcome.timedOut) << "stage " << stage << " difficulty " << difficulty << " run " << run;
        if (outcome.doctorDay >= 0) summary.doctorDays.push_back(outcome.doctorDay);
        summary.spent.push_back(outcome.spent);
        if (!outcome.won) continue;
        ++summary.wins;
        summary.uncured += outcome.doctorDay < 0 ? 1 : 0;
        summary.winDays.push_back(outcome.days);
        summary.winCures.push_back(outcome.curePercent);
    }
    return summary;
}

void Print(const char* who, const Summary& s) {
    std::printf("  %-8s won %3.0f%%  win day %4.0f  cure at win %3.0f%%  first visit day %4.0f  spent %4.0f\n", who,
                s.Rate(s.wins) * 100, Median(s.winDays), Median(s.winCures), Median(s.doctorDays), Median(s.spent));
}

}  // namespace

TEST(Balance, CarefulPlayWinsEveryStageAndCarelessPlayLosesIt) {
    ASSERT_EQ(C::File().LoadError(), "");
    const MakePlayer careful = [](std::uint64_t) { return std::make_unique<CarefulPlayer>(); };
    const MakePlayer careless = [](std::uint64_t seed) { return std::make_unique<CarelessPlayer>(seed); };
    double carefulWins = 0;
    for (int stage = 1; stage <= 12; ++stage) {
        for (int difficulty = 1; difficulty <= 3; ++difficulty) {
            std::printf("stage %d difficulty %d\n", stage, difficulty);
            const Summary good = Simulate(stage, difficulty, careful);
            const Summary poor = Simulate(stage, difficulty, careless);
            Print("careful", good);
            Print("careless", poor);
            carefulWins += good.Rate(good.wins);
            const double goodRate = good.Rate(good.wins);
            const double poorRate = poor.Rate(poor.wins);
            // Every stage is winnable at every difficulty; the hardest cells still reward care two times in three.
            EXPECT_GE(goodRate, 0.65) << "stage " << stage << " difficulty " << difficulty;
            // From difficulty 2 on careless play loses; the forgiving first difficulty still keeps it far behind.
            EXPECT_LE(poorRate, difficulty == 1 ? 0.75 : 0.4) << "stage " << stage << " difficulty " << difficulty;
            EXPECT_GE(goodRate - poorRate, 0.25) << "stage " << stage << " difficulty " << difficulty;
        }
    }
    EXPECT_GE(carefulWins / 36, 0.9);
}

// A rushed kill before the doctor's first visit may leave the cure unstarted for good: that must
// stay a gamble, never the sure way to win.
TEST(Balance, RushingAKillBeforeTheFirstVisitStaysAGamble) {
    const MakePlayer blitz = [](std::uint64_t) { return std::make_unique<BlitzPlayer>(); };
    double uncured = 0;
    for (int stage = 1; stage <= 12; ++stage) {
        if (stage == 7 || stage == 8) continue;  // no first visit to beat: won in, or started in, the emergency room
        const Summary summary = Simulate(stage, 2, blitz);
        std::printf("blitz stage %2d difficulty 2: won %3.0f%%, without any cure %3.0f%%\n", stage,
                    summary.Rate(summary.wins) * 100, summary.Rate(summary.uncured) * 100);
        EXPECT_LE(summary.Rate(summary.uncured), 0.7) << "stage " << stage;
        uncured += summary.Rate(summary.uncured);
    }
    EXPECT_LE(uncured / 10, 0.45);
}

TEST(Balance, EverySystemFallsToItsOwnDiseasesButNoneToOneBlow) {
    constexpr double span = 300000;  // a fair stretch of a stage, in game ms
    constexpr double weakestFactor = 0.6;  // the damage factor of the hardest stage
    const auto perDay = [](double immune) { return 2 * RunSimulator::PopupIncome(StageBalance::For(4, 1), immune, 1); };
    std::printf("income a day when every popup is caught: immune 100 %.2f, 70 %.2f, 50 %.2f, 40 %.2f\n", perDay(100),
                perDay(70), perDay(50), perDay(40));
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        double cost = 0, damage = 0, rate = 0;
        for (const C::Condition* disease : C::File().DiseasesOf(C::SystemNames()[s])) {
            cost += disease->cost;
            damage -= C::Cumulative(*disease, span)[s];
            rate -= disease->repeat[s] * 1000 / disease->updateInterval;
            // One bare disease must not take a system from the doctor's threshold (80) into the
            // emergency room's range (20) within one of the doctor's tests (15 s).
            EXPECT_LT(-C::Cumulative(*disease, 15000)[s], 60) << disease->id;
        }
        std::printf("%-12s tree %3.0f QP, %.2f points a tick when all run, %4.0f points over 300 s (%.1f a QP)\n",
                    C::SystemNames()[s].c_str(), cost, rate, damage, damage / cost);
        // Each system can be brought down by its own tree within that stretch even at the weakest factor.
        if (s != C::Immune) {
            EXPECT_GE(damage * weakestFactor, 100) << C::SystemNames()[s];
        }
    }
}
