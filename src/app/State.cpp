/*
 * Moves the settings, the stage records and the current run between the live objects and the local
 * store. Each operation builds an OpenStore, works through its object store and, when it writes,
 * ends in Finish, which flushes. Loading checks stage records and the run before they replace live
 * data, since a stored value can be well formed and still out of range. Saving first copies the
 * running stage into the shared run record, then writes the three keys inside one transaction. The
 * live data sits in StageManager and the StateRoot, so a change here is seen by whoever else uses
 * them.
 */
#include "app/State.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "anatomy/Anatomy.hpp"
#include "app/StageSnapshotSource.hpp"
#include "app/StateRoot.hpp"
#include "app/StoredRecords.hpp"
#include "healthconditions/HealthConditionBase.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/store/ObjectStore.hpp"
#include "stages/StageDifficultyType.hpp"
#include "stages/StageManager.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::app {

using platform::store::LocalStore;
using platform::store::ObjectStore;
using platform::store::StoreStatus;
using settings::GameSettings;
using stages::HealthConditionSave;
using stages::StageInfo;
using stages::StageLevel;
using stages::StageManager;

namespace {

constexpr const char* WHERE = "app::State";

// The store and the records' registry of one operation; without a root nothing is read or
// written but nulls.
class OpenStore {
public:
    explicit OpenStore(const StateRoot* root) : store(LocalStore::open(State::STORE_NAME)) {
        // The lambda holds the bare root pointer, so the root has to outlive the registry; Load
        // and Save keep both within one call.
        if (root != nullptr) StoredRecords::Register(registry, [root] { return root->DefaultSettings(); });
    }

    LocalStore store;
    platform::store::ClassRegistry registry;
    // Declared last because it is built from the two members above, and C++ initialises members in
    // declaration order.
    ObjectStore objects{store, registry};
};

// Works on the live settings and leaves LastTimePlayed alone; that date moves on only when the
// settings are saved. A date of NaN means there is no absence to measure, so nothing is reset.
void ResetTutorialsAfterAWhile(GameSettings& settings, double nowMs) {
    if (std::isnan(settings.LastTimePlayed)) return;
    const double hours = (nowMs - settings.LastTimePlayed) / 1000 / 60 / 60;
    // 262,800,000 ms is 73 hours and resets the flags, while exactly 72 hours does not. The
    // negated test also returns when the result is NaN, and a device clock set back gives negative
    // hours, which return too.
    if (!(hours > State::TUTORIAL_RESET_HOURS)) return;
    settings.ShowTutorials = true;
    settings.Tutorial_Quorpoints_Shown = false;
    settings.Tutorial_Cure_Shown = false;
    settings.Tutorial_HealthConditionPanel_Shown = false;
    settings.Tutorial_Immune_Shown = false;
    settings.Tutorial_Popup_Shown = false;
}

void LoadSettings(ObjectStore& objects, StateRoot& root) {
    std::optional<GameSettings> stored = objects.read<GameSettings>(State::GAME_SETTINGS);
    if (!stored) return;
    root.SetSettings(std::move(*stored));
    // Has to follow SetSettings, so that the date examined and the flags changed belong to the
    // stored record and not to the one it replaced.
    ResetTutorialsAfterAWhile(root.Settings(), root.DateMs());
}

// A stage number the game has: a whole 1 to 12.
bool IsStageNumber(double number) {
    // NaN fails because it is not equal to itself, 2.5 because truncation changes it, and infinity
    // because of the upper bound.
    return number == std::trunc(number) && number >= 1 && number <= StageManager::NUMBER_OF_STAGE;
}

// Each stored record takes the place of the live record of its number; a stored list from
// another version or a damaged one can neither drop a stage nor add a thirteenth.
void LoadStageLevel(ObjectStore& objects) {
    std::optional<std::vector<StageLevel>> stored = objects.read<std::vector<StageLevel>>(State::ALL_STAGE_LEVEL);
    if (!stored) return;
    // The merge works on a separate list, handed over whole at the end. With stored records 1, 2,
    // 2 and 13, the first two replace their live counterparts, the second 2 and the 13 are logged
    // and skipped, and stages 3 to 12 keep their live records.
    std::vector<StageLevel> merged = StageManager::AllStages();
    std::vector<double> taken;
    for (StageLevel& record : *stored) {
        const bool known = IsStageNumber(record.StageNumber);
        const bool twice = std::find(taken.begin(), taken.end(), record.StageNumber) != taken.end();
        const auto live = std::find_if(merged.begin(), merged.end(),
                                       [&record](const StageLevel& l) { return l.StageNumber == record.StageNumber; });
        if (!known || twice || live == merged.end()) {
            platform::core::Log::trace(WHERE, State::ALL_STAGE_LEVEL + ": a record of stage " +
                                                  std::to_string(record.StageNumber) + " is left out");
            continue;
        }
        taken.push_back(record.StageNumber);
        *live = std::move(record);
    }
    StageManager::MergeStageLevel(std::move(merged));
}

// NaN is let through explicitly, as both range comparisons would be false for it.
bool IsHealth(double health) { return std::isnan(health) || (health >= 0 && health <= 100); }

// A run the stage builder and the restore can start from.
bool CanContinue(const StageInfo& run) {
    const bool healthy = IsHealth(run.Health_Circulatory) && IsHealth(run.Health_Digestive) &&
                         IsHealth(run.Health_Immune) && IsHealth(run.Health_Muscular) &&
                         IsHealth(run.Health_Nervous) && IsHealth(run.Health_Renal) &&
                         IsHealth(run.Health_Respiratory) && IsHealth(run.Health_Skeletal);
    // Both ends count as playable. The three checks are combined, so one bad value rejects the
    // entire run.
    const bool playable = run.Difficulty() >= stages::StageDifficultyType::EASY &&
                          run.Difficulty() <= stages::StageDifficultyType::HARD;
    return healthy && playable && IsStageNumber(run.StageLevelNumber());
}

void LoadCurrentStage(ObjectStore& objects) {
    std::optional<StageInfo> stored = objects.read<StageInfo>(State::CURRENT_STAGE_INFO);
    if (!stored) return;
    // A rejected run is only passed over: the current run in memory and the stored value both stay
    // as they were.
    if (!CanContinue(*stored)) {
        platform::core::Log::trace(WHERE, State::CURRENT_STAGE_INFO + ": the run of stage " +
                                              std::to_string(stored->StageLevelNumber()) + " at difficulty " +
                                              std::to_string(stored->Difficulty()) +
                                              " has values out of range; it is not offered to continue");
        return;
    }
    // Set whatever the stored flag says, and before the record is moved into the shared pointer.
    stored->IsLoad = true;
    StageManager::SetCurrentStageInfo(std::make_shared<StageInfo>(std::move(*stored)));
}

std::vector<HealthConditionSave> Saves(const std::vector<const healthconditions::HealthConditionBase*>& conditions,
                                       bool waiting) {
    std::vector<HealthConditionSave> saves;
    for (const healthconditions::HealthConditionBase* condition : conditions) {
        // A restored condition still waiting keeps the progress it was restored with.
        const bool started = !waiting || condition->IsRestored();
        // Running and past conditions pass waiting as false and so save their tick count. A
        // purchase still waiting saves NOT_STARTED, unless it was restored from an earlier save.
        saves.push_back({condition->Id(), started ? condition->TickCount() : HealthConditionSave::NOT_STARTED});
    }
    return saves;
}

// Overwrites the live run record in place. Members not assigned here, such as Score and the
// victim's name, keep what the run already holds.
void FillSnapshot(StageInfo& run, const StageSnapshotSource& stage) {
    run.EmergencyRoomActivated = stage.IsInEmergencyRoom();
    run.CurrentTime = stage.ClockTickCount();
    run.QuorPoints = stage.CreditsTotal();
    run.QuorPointsSpent = stage.SpentCredits();
    run.Cure_ExpectedCureDays = stage.ExpectedCureDays();
    run.Cure_Total = stage.CureTotal();
    run.GameEvents = stage.GameEvents();
    const anatomy::Anatomy& body = stage.GetAnatomy();
    run.Health_Circulatory = body.Circulatory()->Health();
    run.Health_Digestive = body.Digestive()->Health();
    run.Health_Immune = body.Immune()->Health();
    run.Health_Muscular = body.Muscular()->Health();
    run.Health_Nervous = body.Nervous()->Health();
    run.Health_Renal = body.Renal()->Health();
    run.Health_Respiratory = body.Respiratory()->Health();
    run.Health_Skeletal = body.Skeletal()->Health();
    // Purchases waiting for the clock are paid for: they are kept as conditions the patient has.
    run.HasConditions = Saves(stage.GetConditions(), false);
    // Appended after the running conditions, so the assignment above has to come first: it gives
    // HasConditions its list and would discard anything added earlier.
    for (HealthConditionSave& waiting : Saves(stage.GetDelayedPurchases(), true))
        run.HasConditions->push_back(std::move(waiting));
    run.HadConditions = Saves(stage.GetConditionsHistory(), false);
}

StoreStatus SaveCurrentStage(ObjectStore& objects, const StateRoot& root) {
    const StageSnapshotSource* stage = root.CurrentStage();
    const std::shared_ptr<StageInfo>& run = StageManager::CurrentStageInfo();
    // With nothing to snapshot the empty status counts as success, so Save goes on to the stage
    // records and settings, and the run stored earlier is left in place.
    if (stage == nullptr || !stage->HasGameEvents() || !run) return {};
    FillSnapshot(*run, *stage);
    return objects.write(State::CURRENT_STAGE_INFO, *run);
}

StoreStatus SaveStageLevel(ObjectStore& objects) { return objects.write(State::ALL_STAGE_LEVEL, StageManager::AllStages()); }

StoreStatus SaveSettings(ObjectStore& objects, StateRoot& root) {
    // Dated before the write so that the stored copy carries the date; the live settings keep it
    // even if the write fails.
    root.Settings().LastTimePlayed = root.DateMs();
    return objects.write(State::GAME_SETTINGS, root.Settings());
}

// The first failure of the transaction, or of the flush that ends the operation.
StoreStatus Finish(OpenStore& open, StoreStatus transaction) {
    // The flush runs even after a failed transaction, but its status is returned only if the
    // transaction succeeded.
    const StoreStatus flushed = open.objects.flush();
    return transaction ? flushed : transaction;
}

}  // namespace

void State::Load(StateRoot& root) {
    OpenStore open(&root);
    LoadSettings(open.objects, root);
    LoadStageLevel(open.objects);
    LoadCurrentStage(open.objects);
}

StoreStatus State::Save(StateRoot& root) {
    OpenStore open(&root);
    const StoreStatus saved = open.store.transaction([&]() -> StoreStatus {
        // Each step runs only if the one before it succeeded, and the first failure becomes the
        // transaction's result.
        if (StoreStatus status = SaveCurrentStage(open.objects, root); !status) return status;
        if (StoreStatus status = SaveStageLevel(open.objects); !status) return status;
        return SaveSettings(open.objects, root);
    });
    return Finish(open, saved);
}

StoreStatus State::ResetCurrentStage() {
    // Memory is cleared first, so the run is gone from the game even when the store cannot be
    // written.
    StageManager::SetCurrentStageInfo(nullptr);
    // Writing a null needs no record class, hence no root and an empty registry.
    OpenStore open(nullptr);
    return Finish(open, open.objects.writeNull(CURRENT_STAGE_INFO));
}

StoreStatus State::Reset() {
    // The run is cleared in an operation of its own; if that fails, the other two keys are not
    // touched. Stage records and settings in memory stay as they are, so a later Save writes them
    // back.
    if (StoreStatus reset = ResetCurrentStage(); !reset) return reset;
    OpenStore open(nullptr);
    const StoreStatus cleared = open.store.transaction([&]() -> StoreStatus {
        if (StoreStatus status = open.objects.writeNull(ALL_STAGE_LEVEL); !status) return status;
        return open.objects.writeNull(GAME_SETTINGS);
    });
    return Finish(open, cleared);
}

}  // namespace tavorin::app
