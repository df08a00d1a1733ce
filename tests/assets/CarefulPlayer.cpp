#include "assets/CarefulPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "assets/RunSimulator.hpp"

namespace tavorin::assets {

namespace {

using C = ConditionsCatalogue;

// Popups come fastest at an immune health of about 50: from 100 down to there each point of immune
// damage adds about 0.004 Quor Points a second, and a point buys about five points of damage.
constexpr double kImmuneFloor = 50;
constexpr double kIncomePerImmunePoint = 0.004 * 5;
// Below about 20 a system sends the patient to the emergency room, where the cure runs twice as fast.
constexpr double kEmergencyFloor = 20;
constexpr double kOpeningShare = 0.5;
constexpr double kSavingPurse = 42;  // near the purse limit waiting only loses popups

}  // namespace

const C::Condition* CarefulPlayer::Choose(const RunSimulator& run) {
    const bool unchanged = run.ConditionsVersion() == savingVersion && run.Ticks() - savingSince < 10;
    if (unchanged && run.Purse() < savingFor && run.Purse() < kSavingPurse) return nullptr;
    const Outlook outlook = Look(run);
    const Condition* best = nullptr;
    const Condition* bestAffordable = nullptr;
    double bestRatio = 0, bestAffordableRatio = 0;
    for (const int type : {C::kDisease, C::kRiskFactor, C::kRecovery}) {
        for (const Condition* condition : run.ForSale(type)) {
            const double ratio = Value(run, outlook, *condition, true) / run.Cost(*condition);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = condition;
            }
            if (ratio > bestAffordableRatio && run.Cost(*condition) <= run.Purse()) {
                bestAffordableRatio = ratio;
                bestAffordable = condition;
            }
        }
    }
    if (best && run.Cost(*best) <= run.Purse()) return best;
    if (run.Purse() >= kSavingPurse) return bestAffordable;
    savingFor = best ? run.Cost(*best) : kSavingPurse;
    savingSince = run.Ticks();
    savingVersion = run.ConditionsVersion();
    return nullptr;
}

CarefulPlayer::Outlook CarefulPlayer::Look(const RunSimulator& run) const {
    const StageBalance& balance = run.Balance();
    Outlook outlook{};
    outlook.horizon = std::clamp(Horizon(run), 20.0, 500.0);
    outlook.factor = run.DoctorCame() ? balance.factorAfterCure : (balance.factorBeforeCure + balance.factorAfterCure) / 2;
    std::size_t dead = 0;
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        outlook.projected[s] = run.Health(s);
        if (s != C::Immune && run.Health(s) <= 0) ++dead;
    }
    for (const RunSimulator::Running& entry : run.RunningConditions()) {
        const Condition& condition = *entry.condition;
        if (condition.type == C::kRiskFactor || condition.repeatCount < 0) continue;
        const double ticks = TicksWithin(condition, entry.ticks, outlook.horizon);
        const bool plain = condition.type == C::kCure;
        for (std::size_t s = 0; s < C::kSystemCount; ++s) {
            const double weight = plain ? 1 : run.Multipliers()[s] * outlook.factor;
            outlook.projected[s] += condition.repeat[s] * ticks * weight;
            if (!plain) outlook.rawFuture[s] -= condition.repeat[s] * ticks;
            if (s != C::Immune) outlook.killRate -= condition.repeat[s] * weight * 1000 / condition.updateInterval;
        }
    }
    if (dead > 0) outlook.killRate += (balance.collapseBase + balance.collapsePerSystem * dead) * (7 - dead);
    outlook.killRate = std::max(outlook.killRate, 0.3);
    outlook.focus = C::Circulatory;
    double alive = 0, remaining = 0;
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        outlook.projected[s] = std::clamp(outlook.projected[s], 0.0, 100.0);
        if (s == C::Immune || run.Health(s) <= 0) continue;
        if (outlook.projected[s] < outlook.projected[outlook.focus]) outlook.focus = s;
        alive += 1;
        remaining += outlook.projected[s];
    }
    outlook.finalPush = run.InEmergencyRoom() || run.CurePercent() >= 75 || remaining <= 35 * alive;
    return outlook;
}

// The cure runs twice as fast once the patient is in the emergency room, which the first
// collapse brings soon; stages 7 and 9 also end on a day of their own.
double CarefulPlayer::Horizon(const RunSimulator& run) {
    const StageBalance& balance = run.Balance();
    double cureLeft = run.CureSecondsLeft() + (run.DoctorCame() ? 0 : 60);
    if (!run.InEmergencyRoom()) cureLeft *= 0.6;
    if (balance.stage == 7) return (150 - run.Days()) * balance.ticksPerDay;
    if (balance.stage == 9) return std::min(cureLeft, (365 - run.Days()) * balance.ticksPerDay);
    return cureLeft;
}

double CarefulPlayer::Value(const RunSimulator& run, const Outlook& outlook, const Condition& condition,
                            bool opening) const {
    double value = 0;
    if (condition.type == C::kRiskFactor) {
        value = RiskFactorValue(run, outlook, condition);
    } else if (condition.type == C::kRecovery) {
        value = RecoveryValue(run, outlook, condition);
    } else {
        value = CourseValue(run, outlook, condition);
    }
    return opening ? value + OpeningValue(run, outlook, condition) : value;
}

// Damage counts for as much health as it can still take; on the immune system only as income.
// Until the final push it stops short of the emergency room, and before the doctor's first visit
// it weighs less, since a weak system brings the doctor and with him the cure.
double CarefulPlayer::Gain(const RunSimulator& run, const Outlook& outlook, std::size_t system, double damage) const {
    if (damage <= 0) return damage;
    const double projected = outlook.projected[system];
    if (system == C::Immune) {
        const double room = std::max(projected - kImmuneFloor, 0.0);
        return std::min(damage, room) * ImmuneWorth(outlook);
    }
    // Stage 7 is won by one system low enough for the emergency room.
    if (run.Balance().stage == 7) return std::min(damage, projected) * (system == outlook.focus ? 1 : 0.1);
    const double floor = outlook.finalPush ? 0 : kEmergencyFloor;
    const double above = std::min(damage, std::max(projected - floor, 0.0));
    const double below = std::min(damage - above, std::min(projected, floor));
    // The healthiest systems need the longest to bring down: they come first.
    const double urgency = projected > 90 ? 1.3 : 1;
    return (above + 0.25 * below) * urgency * (run.DoctorCame() ? 1 : 0.7);
}

double CarefulPlayer::CourseValue(const RunSimulator& run, const Outlook& outlook, const Condition& condition) const {
    const double ticks = TicksWithin(condition, 0, outlook.horizon);
    double value = 0;
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        const double raw = -(condition.init[s] + condition.repeat[s] * ticks);
        value += Gain(run, outlook, s, raw * run.Multipliers()[s] * outlook.factor);
    }
    return Detected(run, condition) ? value * 0.15 : value;
}

// Before the first visit the doctor looks closer at a system that holds more than its share of
// its own diseases; a careful player stays at or under the lowest share he may draw.
bool CarefulPlayer::Detected(const RunSimulator& run, const Condition& disease) {
    if (run.DoctorCame() || disease.target >= C::kSystemCount || run.Balance().stage == 7) return false;
    const double share = static_cast<double>(run.RunningIn(disease.target) + 1) / run.DiseasesIn(disease.target);
    return share > run.DoctorBounds().detectRatioMin / 100.0;
}

double CarefulPlayer::ImmuneWorth(const Outlook& outlook) {
    return std::min(kIncomePerImmunePoint * outlook.horizon, 6.0);
}

double CarefulPlayer::RiskFactorValue(const RunSimulator& run, const Outlook& outlook, const Condition& riskFactor) const {
    const double laterPurchases = 0.03 * outlook.horizon;
    double value = 0;
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        value += Gain(run, outlook, s, riskFactor.repeat[s] * outlook.factor * (outlook.rawFuture[s] + laterPurchases));
    }
    return value;
}

double CarefulPlayer::RecoveryValue(const RunSimulator& run, const Outlook& outlook, const Condition& setback) const {
    const std::string& id = setback.id;
    if (id == "Recovery.HospitalInfection") return CourseValue(run, outlook, setback);
    if (run.Balance().stage == 7) return 0;  // the cure never ends that stage
    // A second of cure held back is a second more of damage and of income to spend on damage.
    const double rate = outlook.killRate + 5 * RunSimulator::PopupIncome(run.Balance(), run.Health(C::Immune), tapChance);
    const double setBack = std::floor(run.ExpectedCureDays() / 10.0 + 0.5) / run.CureIncrement();
    const bool cureRuns = run.DoctorCame() && !run.CurePaused() && run.CurePercent() < 95;
    // Seconds gained, as a careful player reckons them: the fears push the first visit back and
    // raise its thresholds, the country keeps him out of the emergency room, a strike lasts its mean.
    if (id == "Recovery.Nosocomephobia") return run.DoctorCame() ? 0 : 40 * rate;
    if (id == "Recovery.Nosocomephobia2") return run.DoctorCame() ? 0 : 30 * rate;
    if (id == "Recovery.CountrySide") return run.InEmergencyRoom() ? 0 : 25 * rate;
    if (id == "Recovery.BadMedicine") return run.InEmergencyRoom() ? 0 : 0.1 * run.CureSecondsLeft() * rate;
    if (id == "Recovery.BadDiagnosis") return setBack * rate;
    if (id == "Recovery.SurgeryError") return run.InEmergencyRoom() ? setBack * rate : 0;
    if (id == "Recovery.NursesOnStrike") return cureRuns ? 19 * rate : 0;
    if (id == "Recovery.DoctorsOnStrike") return cureRuns ? 35 * rate : 0;
    if (id == "Recovery.Placebo") return PlaceboValue(run, outlook, false);
    if (id == "Recovery.Placebo2") return PlaceboValue(run, outlook, true);
    return 0;
}

// What swapping the running cures saves or turns against the patient, and the drugs still to come.
double CarefulPlayer::PlaceboValue(const RunSimulator& run, const Outlook& outlook, bool toPoison) const {
    double value = run.Balance().drugOdds >= 1000 ? 25 : 5;
    for (const RunSimulator::Running& entry : run.RunningConditions()) {
        const Condition& cure = *entry.condition;
        if (cure.type != C::kCure) continue;
        const bool placebo = cure.id.find(".Placebo") != std::string::npos;
        const Condition* next = toPoison && placebo
                                    ? run.Catalogue().FindById(cure.id.substr(0, cure.id.find(".Placebo")) + ".Poison")
                                    : nullptr;
        const double ticks = TicksWithin(cure, entry.ticks, outlook.horizon);
        for (std::size_t s = 0; s < C::kSystemCount; ++s) {
            const double heal = cure.repeat[s] * ticks;
            const double worth = s == C::Immune ? heal * ImmuneWorth(outlook) : heal;
            if (!toPoison) value += worth;
            if (toPoison && !placebo) value -= worth;  // a plain cure is given again from the start
            if (next) value += Gain(run, outlook, s, -next->repeat[s] * TicksWithin(*next, 0, outlook.horizon));
        }
    }
    return value;
}

double CarefulPlayer::OpeningValue(const RunSimulator& run, const Outlook& outlook, const Condition& condition) const {
    double best = 0;
    for (const Condition* next : run.Dependents(condition)) {
        if (run.Owns(*next) || next->stageMarked || next->type == C::kCure) continue;
        if (run.StateOf(*next, &condition) != Prerequisite::NodeState::Enabled) continue;
        best = std::max(best, Value(run, outlook, *next, false));
    }
    return kOpeningShare * best;
}

double CarefulPlayer::TicksWithin(const Condition& condition, int done, double seconds) {
    if (condition.repeatCount < 0) return 0;
    const double left = condition.repeatCount > 0 ? condition.repeatCount - done : std::numeric_limits<double>::infinity();
    return std::min(left, seconds * 1000 / condition.updateInterval);
}

}  // namespace tavorin::assets
