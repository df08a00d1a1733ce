#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "anatomy/AnatomyPoints.hpp"
#include "clock/TimerBase.hpp"
#include "platform/core/EventDispatcher.hpp"

namespace tavorin::healthconditions {

class HealthCondition;

// One health condition: its texts, cost, type, target system, prerequisites, initial and per-tick
// points, and the timer that makes it tick. A catalogue object only describes a condition; an
// owned condition is a clone of one, started by the condition manager. Once started it sends its
// initial points once and its per-tick points at every tick ("healthcondition_update", an
// AnatomyEvent whose params carry the points and this object) and ends after its repeat count or
// when stopped ("healthcondition_completed", no params). As a TimerBase it follows the stage
// clock's pause and resume from its first start, and passes both events on to its own listeners.
class HealthConditionBase : public clock::TimerBase {
public:
    // Prefixes of the condition's language resources; the id completes each key.
    static inline const std::string resourceBaseName = "Condition.Name.";
    static inline const std::string resourceBaseDesc = "Condition.Desc.";
    static inline const std::string resourceBaseEventDesc = "Condition.ShortDesc.";

    ~HealthConditionBase() override;

    const std::string& Id() const { return id; }
    // The ticks done; a saved run stores it. Setting it changes nothing else: a copy made from
    // the condition starts from 0 (see RestoreTickCount for a condition of a saved run).
    int TickCount() const { return intervalCount; }
    void SetTickCount(int ticks) { intervalCount = ticks; }
    // Makes this object a condition of a saved run that goes on where it was: its running copy
    // (Clone) starts with these ticks done, sends no initial points (the saved healths hold
    // them already) and ticks only what its repeat count has left. A negative count stands for a
    // purchase that had not started when the run was saved: it starts as a new purchase would.
    // For an object made for the resume (the catalogue's CreateById), never a catalogue object,
    // whose every later copy would carry the progress.
    void RestoreTickCount(int savedTickCount);
    bool IsRestored() const { return restored_; }
    const std::string& TargetSystem() const { return targetSystem; }
    // The purchase prerequisites as the file writes them; the health-conditions screen reads them.
    const std::string& Prerequisite() const { return prerequisite; }
    // The localised name, or the id when the language has none.
    const std::string& DisplayName() const { return displayName.empty() ? id : displayName; }
    int Type() const { return type; }
    int Severity() const { return severity; }
    const std::string& Description() const { return description; }
    // The short message shown when the condition starts; "{0}" stands for the patient's name.
    const std::string& EventDescription() const { return eventDescription; }
    // Not a number when the file's price is not one: such a condition can never be paid for.
    double Cost() const { return cost; }
    // The stage scripts change prices of their run's catalogue.
    void SetCost(double value) { cost = value; }
    const anatomy::AnatomyPoints& InitialAnatomyPoints() const { return initialAnatomyPoints; }
    // For a risk factor, the increments of the damage multipliers. The stage scripts and the
    // condition manager may change them.
    anatomy::AnatomyPoints& IncrementalAnatomyPoints() { return incrementalAnatomyPoints; }
    const anatomy::AnatomyPoints& IncrementalAnatomyPoints() const { return incrementalAnatomyPoints; }
    int ConditionUpdateInterval() const { return conditionUpdateInterval; }
    int RepeatCount() const { return repeatCount; }
    // The catalogue element this object was read from; empty once disposed.
    pugi::xml_node HealthConditionXml() const { return healthConditionXml; }

    // Stops the timer for good (a clock resume leaves it stopped) and reports the end, whether or
    // not the condition had already completed.
    void StopCondition();
    // One tick: counts it and sends the per-tick points.
    void Ticks();
    // Sends the initial points; a restored condition sent them in the run it was saved from.
    void SetInitialAnatomyPoints();
    // Starts the tick timer, unless the repeat count is negative (the condition never ticks), and
    // then runs the condition's own start effect. A restored condition's timer counts only the
    // ticks it has left; one that had none left reports its end at once.
    void Init();
    // Sends points as a "healthcondition_update" from this condition.
    void Update(const anatomy::AnatomyPoints& anatomyPoint);
    // What the condition would send over length game ms from its start: the initial points plus
    // the per-tick points times the ticks that fit, fraction included, capped at a positive
    // repeat count. Changes nothing and starts nothing.
    anatomy::AnatomyPoints GetCulmulativeAnatomyPoints(int length) const;
    // A new object of this object's own class, read again from the same element: nothing of this
    // object's state or of a stage script's changes is carried over but a restored condition's
    // progress, and its timer is not started. nullptr once disposed.
    virtual std::unique_ptr<HealthCondition> Clone() const = 0;
    void Dispose() override;

protected:
    explicit HealthConditionBase(clock::Regulator& regulator);

    // The condition's own effect at its start, after its initial points have been applied. Plain
    // conditions only note it.
    virtual void InitEvent();
    // What a copy takes over from the condition it was made from.
    void TakeRestoredProgress(const HealthConditionBase& original);

    std::string id;
    std::string displayName;
    int conditionUpdateInterval = 0;
    int intervalCount = 0;
    // Ticks until completion; 0 none; negative: no timer at all.
    int repeatCount = 0;
    int type = 0;
    // Kept from the file; no rule of the game reads it.
    int severity = 0;
    std::string description;
    double cost = 0;
    anatomy::AnatomyPoints initialAnatomyPoints;
    anatomy::AnatomyPoints incrementalAnatomyPoints;
    std::string targetSystem;
    std::string prerequisite;
    // A handle into the conditions document, which the global assets own.
    pugi::xml_node healthConditionXml;
    std::string eventDescription;

private:
    void Completed();
    void StartTimer();

    // Set by RestoreTickCount: the condition goes on from a saved run.
    bool restored_ = false;

    platform::core::ListenerId tickListener_ = 0;
    platform::core::ListenerId completedListener_ = 0;
};

}  // namespace tavorin::healthconditions
