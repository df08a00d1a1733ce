// What the game's save costs late in a run, when the app leaves the foreground or the player
// opens the health-conditions screen: the snapshot of a stage with 60 running and 30 past
// conditions, 15 game events and progress in all twelve stages, encoded, written in one synced
// transaction and flushed, the store opened and closed around it as every save does. The store
// lives in a fresh folder under the system's temporary directory: on a RAM-backed /tmp the sync
// costs nothing and the figure flatters the device.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "BenchFolder.hpp"
#include "anatomy/Anatomy.hpp"
#include "anatomy/StageState.hpp"
#include "app/StageSnapshotSource.hpp"
#include "app/State.hpp"
#include "app/StateRoot.hpp"
#include "clock/Regulator.hpp"
#include "clock/StageClockSource.hpp"
#include "healthconditions/ConditionTextSource.hpp"
#include "healthconditions/HealthConditionContext.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "platform/core/Loop.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "stages/StageInfo.hpp"
#include "stages/StageManager.hpp"

using namespace tavorin;
using healthconditions::HealthConditionBase;

namespace {

// The document holds RUNNING + PAST = 90 conditions, and the LateGame constructor shares them out
// by these counts.
constexpr int RUNNING = 60;
constexpr int PAST = 30;
constexpr int EVENTS = 15;

// One object answers both the regulator, which asks for a clock, and the body, which asks for the
// stage's state. It reports no stage clock, no cure progress and no balance modifier.
class NoStage final : public clock::StageClockSource, public anatomy::StageState {
public:
    clock::GlobalClock* StageClock() const override { return nullptr; }
    bool IsInRecovery() const override { return false; }
    std::optional<int> CureProgressPourcentage() const override { return std::nullopt; }
    const stages::StageBalanceModifier* BalanceModifier() const override { return nullptr; }
};

class NoTexts final : public healthconditions::ConditionTextSource {
public:
    std::string GetText(const std::string&) const override { return {}; }
};

// The conditions document, read into document.
const pugi::xml_document& Conditions(pugi::xml_document& document) {
    std::string xml = "<conditions>";
    for (int i = 0; i < RUNNING + PAST; ++i)
        xml += "<condition id=\"Condition number " + std::to_string(i) +
               "\" type=\"1\" repeatCount=\"0\" updateInterval=\"1000\" repeatRenal=\"-0.01\"/>";
    document.load_string((xml + "</conditions>").c_str());
    return document;
}

// The late-game stage and the root around it.
class LateGame final : public app::StageSnapshotSource, public app::StateRoot {
public:
    LateGame() {
        // The first 60 conditions go to running_ and the other 30 to past_, in catalogue order.
        // The catalogue keeps ownership, and the lists hold plain pointers into it.
        for (const auto& condition : catalogue_.Conditions())
            (running_.size() < RUNNING ? running_ : past_).push_back(condition.get());
        // The two remainders mix the flags: event 0 has both set, event 1 neither, event 2 only
        // the first and event 3 only the second.
        for (int i = 0; i < EVENTS; ++i)
            events_.push_back({"Game event " + std::to_string(i), 37.0 * i, 30000, i % 2 == 0, i % 3 == 0, 1});
        // StageManager is reached through static calls, so its levels are shared by the whole
        // process. The loop takes them by reference and changes them in place.
        stages::StageManager::Init();
        for (auto& level : stages::StageManager::AllStages()) {
            level.StageUnlocked = true;
            level.StageStarsAcquired = level.StageFinishDifficulty = 3;
            level.StageHighestScore = 41000 + static_cast<int>(level.StageNumber);
        }
        // The manager receives a shared pointer that can outlast this object, which is why both
        // benchmarks set the current stage back to null at the end.
        auto run = std::make_shared<stages::StageInfo>();
        run->SetStageLevelNumber(11);
        run->SetDifficulty(3);
        run->SetVictimName("Ada Lovelace");
        stages::StageManager::SetCurrentStageInfo(run);
    }

    // The getters from here to DateMs give fixed answers, apart from the settings, so the saved
    // stage does not vary with the time or speed of the run.
    bool HasGameEvents() const override { return true; }
    bool IsInEmergencyRoom() const override { return true; }
    int ClockTickCount() const override { return 2400; }
    int CreditsTotal() const override { return 37; }
    int SpentCredits() const override { return 1450; }
    double ExpectedCureDays() const override { return 90; }
    double CureTotal() const override { return 71.5; }
    std::vector<stages::GameEventSave> GameEvents() const override { return events_; }
    const anatomy::Anatomy& GetAnatomy() const override { return body_; }
    // The list is a fresh copy on each call, but its pointers lead into catalogue_ and are good
    // only while this object lives.
    std::vector<const HealthConditionBase*> GetConditions() const override { return running_; }
    std::vector<const HealthConditionBase*> GetDelayedPurchases() const override { return {}; }
    std::vector<const HealthConditionBase*> GetConditionsHistory() const override { return past_; }

    settings::GameSettings& Settings() override { return settings_; }
    void SetSettings(settings::GameSettings settings) override { settings_ = std::move(settings); }
    settings::GameSettings DefaultSettings() const override { return settings::GameSettings("en", 0); }
    double DateMs() const override { return 1.7e12; }
    // The object is both the root and its own stage, so State can be handed this one object and
    // reach the snapshot through it.
    const app::StageSnapshotSource* CurrentStage() const override { return this; }

private:
    // Declared first so that the data folder is set before the other members are built and removed
    // only after they are gone.
    BenchFolder folder_{"tavorin-state-bench"};
    platform::core::ManualTimeSource raw_;
    platform::core::Loop loop_{raw_};
    NoStage stage_;
    // Each member here uses ones declared above it: the loop needs the time source, and the
    // regulator needs the loop and the stage. Reordering them would pass on objects not yet built.
    clock::Regulator regulator_{loop_.timers(), loop_.clock(), stage_, [] { return 0.0; }};
    NoTexts texts_;
    healthconditions::HealthConditionContext context_{regulator_, texts_};
    pugi::xml_document document_;
    // Conditions fills document_ during this initialiser, so document_ and context_ must both stay
    // above it.
    healthconditions::HealthConditionDictionary catalogue_{Conditions(document_), context_};
    anatomy::Anatomy body_{regulator_, stage_};
    std::vector<const HealthConditionBase*> running_;
    std::vector<const HealthConditionBase*> past_;
    std::vector<stages::GameEventSave> events_;
    settings::GameSettings settings_{"en", 0};
};

// The game is built once, outside the timing, and the same state is saved in each iteration. Items
// per second therefore means saves per second.
void LateGameSave(benchmark::State& state) {
    LateGame game;
    for (auto _ : state)
        if (!app::State::Save(game)) state.SkipWithError("the save failed");
    state.SetItemsProcessed(state.iterations());
    stages::StageManager::SetCurrentStageInfo(nullptr);
}
BENCHMARK(LateGameSave)->Unit(benchmark::kMillisecond);

// One untimed save comes first, so that Load finds a stage in the fresh folder. The timed loop
// then reads that same save again and again.
void LateGameLoad(benchmark::State& state) {
    LateGame game;
    if (!app::State::Save(game)) state.SkipWithError("the save failed");
    for (auto _ : state) app::State::Load(game);
    state.SetItemsProcessed(state.iterations());
    // Clears the process-wide current stage while the game still exists, so that the next
    // benchmark does not start with this one's run.
    stages::StageManager::SetCurrentStageInfo(nullptr);
}
BENCHMARK(LateGameLoad)->Unit(benchmark::kMillisecond);

}  // namespace
