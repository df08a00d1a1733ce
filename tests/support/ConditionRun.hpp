/*
 * Runs health conditions against a real clock and body for tests. Add puts a condition in the
 * waiting list or activates it, and the clock's start or resume event empties that list. While a
 * condition is active, its update events go through the handler, and its completion event moves it
 * from active to history. The same object answers ownership questions from these lists and
 * supplies the readings for a snapshot, partly from public fields that a test sets directly.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "anatomy/Anatomy.hpp"
#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/AnatomyHandler.hpp"
#include "anatomy/AnatomyPoints.hpp"
#include "app/StageSnapshotSource.hpp"
#include "clock/GlobalClock.hpp"
#include "clock/GlobalClockEvent.hpp"
#include "healthconditions/HealthCondition.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "healthconditions/HealthConditionType.hpp"
#include "interfaces/healthconditionsui/ConditionOwnership.hpp"
#include "platform/core/Subscriptions.hpp"
#include "stages/StageInfo.hpp"
#include "support/GameTime.hpp"
#include "utils/IntegerConversion.hpp"
#include "utils/TextCase.hpp"

namespace tavorin::testsupport {

// One run's clock, body, damage rule and owned conditions, until the stage and its condition
// manager exist. It does with conditions what the manager does: a condition added while the
// clock does not run waits for its start or resume, an activated one is a clone whose points go
// through the damage rule, and one that ends moves to the history. Restore makes a saved run's
// clock, healths and conditions again as the stage's resume does. The run is the stage's current
// one while it lives.
class ConditionRun final : public app::StageSnapshotSource, public interfaces::healthconditionsui::ConditionOwnership {
    // The catalogue and the stage are held by reference and must outlive the run; the destructor
    // still writes to the stage.
    const healthconditions::HealthConditionDictionary& catalogue_;
    TestStage& stage_;

public:
    using HealthConditionBase = healthconditions::HealthConditionBase;
    using HealthCondition = healthconditions::HealthCondition;

    // Members are built in the order of their declaration, not of this list: clock, then body,
    // then handler. BeCurrent runs while the body's arguments are evaluated, so the stage already
    // points to this clock when the Anatomy constructor starts. Declaring body before clock would
    // break that.
    ConditionRun(clock::Regulator& regulator, TestStage& stage, const healthconditions::HealthConditionDictionary& catalogue)
        : catalogue_(catalogue), stage_(stage), clock(regulator), body(regulator, BeCurrent(stage)), handler(body, stage) {
        links_.listen(clock, clock::GlobalClockEvent::CLOCK_START, [this](platform::core::Event&) { Release(); });
        links_.listen(clock, clock::GlobalClockEvent::CLOCK_RESUME, [this](platform::core::Event&) { Release(); });
    }
    ~ConditionRun() override {
        // Listeners go first, so that no condition calls back into a run that is being torn down.
        // The conditions are then destroyed while body and clock still exist, and the stage's
        // pointer is cleared last, because the clock dies with this object.
        for (const auto& condition : active) condition->removeEventListeners(this);
        active.clear();
        history.clear();
        body.Dispose();
        clock.Dispose();
        stage_.clock = nullptr;
    }
    // A copy would be wrong: the listeners capture this, and the stage holds the address of this
    // clock.
    ConditionRun(const ConditionRun&) = delete;
    ConditionRun& operator=(const ConditionRun&) = delete;

    // As the manager's AddCondition with no bank: a risk factor raises the multipliers at once.
    void Add(HealthConditionBase& condition) {
        // Done before the clock check and not repeated in Activate, so a booster that waits for
        // the clock is counted once and already affects running conditions.
        if (condition.Type() == healthconditions::HealthConditionType::BOOSTER)
            boosters.Add(condition.IncrementalAnatomyPoints());
        if (clock.Running()) return Activate(condition);
        // Only the address is stored. The caller must keep the condition alive until Release has
        // cloned it.
        waiting.push_back(&condition);
    }
    // A condition made for this run (CreateById), kept while it waits.
    void Add(std::unique_ptr<HealthCondition> made) {
        // Ownership is taken before the reference is passed on. When kept grows it moves the
        // pointers and not the conditions, so the address in waiting stays valid.
        kept.push_back(std::move(made));
        Add(*kept.back());
    }

    // The stage's resume of a continued game from its run record, before its clock starts.
    void Restore(const stages::StageInfo& saved) {
        // The record stores whole numbers as doubles, so they are cut to int here: 12.9 would
        // become 12.
        clock.SetTickCount(utils::CutToInt(saved.CurrentTime));
        credits = utils::CutToInt(saved.QuorPoints);
        spent = utils::CutToInt(saved.QuorPointsSpent);
        SetHealth(*body.Circulatory(), saved.Health_Circulatory);
        SetHealth(*body.Digestive(), saved.Health_Digestive);
        SetHealth(*body.Immune(), saved.Health_Immune);
        SetHealth(*body.Muscular(), saved.Health_Muscular);
        SetHealth(*body.Nervous(), saved.Health_Nervous);
        SetHealth(*body.Renal(), saved.Health_Renal);
        SetHealth(*body.Respiratory(), saved.Health_Respiratory);
        SetHealth(*body.Skeletal(), saved.Health_Skeletal);
        // A missing list counts as empty, and an entry for which Made returns null is skipped.
        // Going through Add puts the conditions in waiting while the clock stands still, and also
        // raises the multipliers again for saved boosters.
        for (const auto& save : saved.HasConditions.value_or(std::vector<stages::HealthConditionSave>{}))
            if (auto condition = Made(save)) Add(std::move(condition));
        // Finished conditions go straight into the history: they get no listeners, are not
        // activated and do not touch the multipliers.
        for (const auto& save : saved.HadConditions.value_or(std::vector<stages::HealthConditionSave>{}))
            if (auto condition = Made(save)) history.push_back(std::move(condition));
    }

    // Compares ids without regard to case, not addresses, because active holds clones of what was
    // added. Running conditions come before waiting ones, so the clone is returned when both lists
    // have a match. The result is still owned by the run or the caller of Add.
    HealthConditionBase* HasCondition(const HealthConditionBase* condition) const override {
        if (condition == nullptr) return nullptr;
        for (const auto& running : active)
            if (SameId(*running, *condition)) return running.get();
        for (HealthConditionBase* purchase : waiting)
            if (SameId(*purchase, *condition)) return purchase;
        return nullptr;
    }
    // Looks through finished conditions only; one that is running or waiting gives null here.
    HealthConditionBase* HadCondition(const HealthConditionBase* condition) const override {
        if (condition == nullptr) return nullptr;
        for (const auto& past : history)
            if (SameId(*past, *condition)) return past.get();
        return nullptr;
    }

    bool HasGameEvents() const override { return started; }
    bool IsInEmergencyRoom() const override { return inEmergencyRoom; }
    int ClockTickCount() const override { return clock.TickCount(); }
    int CreditsTotal() const override { return credits; }
    int SpentCredits() const override { return spent; }
    double ExpectedCureDays() const override { return expectedCureDays; }
    double CureTotal() const override { return cureTotal; }
    std::vector<stages::GameEventSave> GameEvents() const override { return gameEvents; }
    const anatomy::Anatomy& GetAnatomy() const override { return body; }
    std::vector<const HealthConditionBase*> GetConditions() const override { return View(active); }
    std::vector<const HealthConditionBase*> GetDelayedPurchases() const override {
        return {waiting.begin(), waiting.end()};
    }
    std::vector<const HealthConditionBase*> GetConditionsHistory() const override { return View(history); }

    // What the snapshot reads beside the body and the conditions; a test sets what it needs.
    bool started = true;
    bool inEmergencyRoom = false;
    int credits = 0;
    int spent = 0;
    // NaN stands for not set, as in a new StageInfo.
    double expectedCureDays = std::numeric_limits<double>::quiet_NaN();
    double cureTotal = std::numeric_limits<double>::quiet_NaN();
    std::vector<stages::GameEventSave> gameEvents;

private:
    // The body is built while its stage is current, before the clock starts.
    TestStage& BeCurrent(TestStage& stage) {
        stage.clock = &clock;
        return stage;
    }
    static bool SameId(const HealthConditionBase& a, const HealthConditionBase& b) {
        return utils::EqualsIgnoringCase(a.Id(), b.Id());
    }
    // A health that was never stored (NaN) becomes full health, 100, while a stored 62.5 is passed
    // on unchanged.
    static void SetHealth(anatomy::SystemBase& system, double saved) { system.SetHealth(std::isnan(saved) ? 100 : saved); }
    static std::vector<const HealthConditionBase*> View(const std::vector<std::unique_ptr<HealthCondition>>& list) {
        std::vector<const HealthConditionBase*> view;
        for (const auto& condition : list) view.push_back(condition.get());
        return view;
    }

    // Gives null when the catalogue makes nothing for the id; both loops in Restore rely on that.
    // Otherwise the condition carries on from its saved tick count.
    std::unique_ptr<HealthCondition> Made(const stages::HealthConditionSave& save) const {
        std::unique_ptr<HealthCondition> condition = catalogue_.CreateById(save.Id.value_or(""));
        if (condition) condition->RestoreTickCount(save.TickCount);
        return condition;
    }

    void Release() {
        // The list is emptied before the loop begins. A condition added during an activation
        // therefore goes into a new list without disturbing this loop, and a later resume does not
        // activate the same ones twice.
        for (HealthConditionBase* condition : std::exchange(waiting, {})) Activate(*condition);
    }

    void Activate(const HealthConditionBase& bought) {
        // The run works on its own clone, so the added object stays as it was and can be added
        // again. The raw pointer taken next stays valid when active grows, since the vector moves
        // the owning pointers and not the conditions.
        active.push_back(bought.Clone());
        HealthCondition* condition = active.back().get();
        // Both listeners are attached before SetInitialAnatomyPoints and Init, so an event sent by
        // either call is heard. Passing this as the owner lets End and the destructor remove both
        // at once.
        condition->addEventListener(
            anatomy::AnatomyEvent::HEALTHCONDITION_UPDATE,
            [this](platform::core::Event& e) {
                const auto& params = *static_cast<anatomy::AnatomyEvent&>(e).params;
                // The multipliers are read when the event arrives, so a booster added later also
                // changes the updates of conditions that are already running.
                handler.UpdateAnatomySystems(params.anatomyPoints, params.condition->Type(), boosters);
            },
            this);
        condition->addEventListener(
            anatomy::AnatomyEvent::HEALTHCONDITION_COMPLETED, [this, condition](platform::core::Event&) { End(condition); },
            this);
        condition->SetInitialAnatomyPoints();
        condition->Init();
    }

    // Runs inside the condition's own completion event, so the object must survive the call:
    // moving it to the history keeps it alive, and erase then removes just the emptied slot. A
    // condition no longer in active is ignored.
    void End(HealthCondition* condition) {
        const auto found = std::find_if(active.begin(), active.end(), [condition](const auto& c) { return c.get() == condition; });
        if (found == active.end()) return;
        condition->removeEventListeners(this);
        history.push_back(std::move(*found));
        active.erase(found);
    }

public:
    // The order of clock, body and handler matters, as the constructor builds each from the ones
    // before it.
    clock::GlobalClock clock;
    anatomy::Anatomy body;
    anatomy::AnatomyHandler handler;
    // Starts at 1 in all eight places, the neutral value for a multiplier.
    anatomy::AnatomyPoints boosters{1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<std::unique_ptr<HealthCondition>> active;
    std::vector<std::unique_ptr<HealthCondition>> history;
    // Not owned: the entries belong to the caller or to kept.
    std::vector<HealthConditionBase*> waiting;
    std::vector<std::unique_ptr<HealthCondition>> kept;

private:
    // Declared last and so destroyed first, while the clock it listens to still exists.
    platform::core::Subscriptions links_;
};

}  // namespace tavorin::testsupport
