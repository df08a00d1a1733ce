/*
 * Plays one stage in simulated seconds and reports how the run ended. Play sets up the start, then
 * repeats Second until an end is reached or the tick limit runs out; each second ages the
 * conditions, moves the cure, tests for emergency room, doctor and end, and then lets events,
 * popups and the player act. Conditions from all these sources enter through Add. `running` holds
 * what acts now, while `owned` also remembers what has finished. Random draws share one seeded
 * generator, so adding or reordering a draw changes what a seed produces. Play resets nothing, so
 * an object serves one run.
 */
#include "assets/RunSimulator.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "assets/Prerequisite.hpp"
#include "assets/SimulatedPlayer.hpp"

namespace tavorin::assets {

namespace {

using C = ConditionsCatalogue;

// A drug's position here is its number throughout: in `drugs`, in `drugGiven` and in the event
// codes from FirstDrug upwards.
constexpr std::array<const char*, 9> kDrugs{"Drugs.PainKillers",    "Drugs.Antihypertensives", "Drugs.Vitamins",
                                            "Drugs.Antidepressant", "Drugs.SleepingPills",     "Drugs.Antidiarrheal",
                                            "Drugs.Inhalators",     "Drugs.Dialysis",          "Drugs.Calcium"};
constexpr int kTickMs = 1000;
constexpr int kTickLimit = 4000;  // far beyond any cure: a run still going then is stuck
constexpr int kPurseLimit = 50;
constexpr int kFluPopups = 10;
constexpr int kFluPopupMs = 700;
constexpr const char* kSuicide = "Condition.Stage12.Suicide";

// The dealer's events that can qualify, by their place in the game's event list.
enum Event { FluEpidemic, UpgradeDisease, UpgradeRecovery, UpgradeBooster, Suicide, FirstDrug };

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

RunSimulator::RunSimulator(const ConditionsCatalogue& catalogue, const StageBalance& balance, std::uint64_t seed)
    : catalogue(catalogue), balance(balance), random(seed), owned(catalogue.Conditions().size(), false),
      dependents(catalogue.Conditions().size()), drugGiven(kDrugs.size(), false) {
    for (const Condition& condition : catalogue.Conditions()) {
        // Filled in catalogue order and later read by `condition.index`, so the index must equal
        // the position in Conditions().
        prerequisites.push_back(Prerequisite::Parse(condition.prerequisite, catalogue));
        for (const Prerequisite::Entry& entry : prerequisites.back()) {
            // The reverse of `prerequisites`: for each condition, the ones whose text names it.
            dependents[entry.condition->index].push_back(&condition);
        }
    }
    FindNamed();
    health.fill(100);
    multipliers.fill(1);
    const double expected = balance.expectedCureDays;
    // A quarter either way, cut to whole days: 120 expected days give 90 to 149.
    expectedCure = static_cast<int>(Uniform(expected - expected / 4, expected + expected / 4));
    // Own copies, because events and recoveries change both values during the run while `balance`
    // stays as it was.
    increment = balance.cureIncrement;
    upgradeDiseaseOdds = balance.upgradeDiseaseOdds;
}

RunSimulator::Outcome RunSimulator::Play(SimulatedPlayer& simulatedPlayer) {
    player = &simulatedPlayer;
    Start();
    while (!over && ticks < kTickLimit) Second();
    if (!over) {
        outcome.timedOut = true;
        // A run that hits the tick limit counts as lost, but its days, cure and spending are still
        // filled in.
        End(false);
    }
    return outcome;
}

double RunSimulator::Uniform(double low, double high) {
    // Keeps 53 bits, the precision of a double, for a fraction from 0 up to but not including 1.
    // The standard distributions may give different sequences in different libraries; this
    // arithmetic does not depend on them.
    return low + (high - low) * static_cast<double>(random() >> 11) * 0x1.0p-53;
}

// Odds are per thousand: 25 means 2.5 percent, 0 never succeeds and 1000 always does.
bool RunSimulator::Deal(int odds) { return Uniform(0, 1000) < odds; }

// Weighted choice; `weights` must not be empty. With weights 50, 25 and 15 a draw of 60 passes the
// first, leaves 10 and lands on index 1.
std::size_t RunSimulator::Pick(const std::vector<double>& weights) {
    double left = Uniform(0, std::accumulate(weights.begin(), weights.end(), 0.0));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (left < weights[i]) return i;
        left -= weights[i];
    }
    // Reached when rounding leaves a remainder, or when the weights are all zero.
    return weights.size() - 1;
}

// --------------------------------------------------------------------------------------- start

void RunSimulator::FindNamed() {
    // Filled by position, so this order has to follow the order of the fields in `named`.
    named = {catalogue.FindById(kSuicide),
             catalogue.FindById("Recovery.CountrySide"),
             catalogue.FindById("Recovery.Nosocomephobia"),
             catalogue.FindById("Recovery.Nosocomephobia2"),
             catalogue.FindById("Recovery.Placebo"),
             catalogue.FindById("Recovery.Placebo2"),
             catalogue.FindById("Booster.Unlucky"),
             catalogue.FindById("Major depression"),
             catalogue.FindById("Dementia")};
    for (const char* id : kDrugs) {
        Drug drug{catalogue.FindById(id), {}};
        // NamedIds drops the and/or structure of the text: holding any one of the named conditions
        // is enough for QualifiedEvents to consider the drug.
        for (const std::string& wanted : Prerequisite::NamedIds(drug.cure ? drug.cure->prerequisite : "")) {
            if (const Condition* condition = catalogue.FindById(wanted)) drug.wanted.push_back(condition);
        }
        drugs.push_back(drug);
    }
    for (const Condition* disease : catalogue.OfType(C::kDisease)) {
        // DoctorDetects divides by these counts; a target outside the system range would index
        // past the array.
        if (disease->target < C::kSystemCount) ++diseasesPerSystem[disease->target];
    }
}

void RunSimulator::Start() {
    for (const std::string& id : balance.startingConditions) {
        // Without effects, the initial points and risk multipliers still apply, but RunEffect is
        // skipped.
        if (const Condition* condition = catalogue.FindById(id)) Add(*condition, false, false);
    }
    if (balance.stage == 8) {
        const std::vector<const Condition*>& riskFactors = catalogue.OfType(C::kRiskFactor);
        for (int draw = 0; draw < 5; ++draw) {
            const Condition* drawn = riskFactors[Pick(std::vector<double>(riskFactors.size(), 100))];
            // Draws can repeat and a repeat is dropped, so fewer than five risk factors may be
            // added.
            if (!Holds(*drawn)) Add(*drawn, false, false);
        }
    }
    dealerDue = static_cast<int>(Uniform(balance.eventDelayMin, balance.eventDelayMax));
    NextPopupInterval();
    // Has to follow the risk factors, since what is already owned decides which diseases are open.
    if (balance.stage == 8) StartEmergencyStage();
}

void RunSimulator::StartEmergencyStage() {
    for (int draw = 0; draw < 18; ++draw) {
        // Asked again for each draw, because every disease added leaves the list and may open
        // others.
        const std::vector<const Condition*> open = ForSale(C::kDisease);
        if (open.empty()) continue;
        std::vector<double> weights;
        // Cheap diseases are favoured: a cost of 5 weighs 10, a cost of 10 weighs 5.
        for (const Condition* disease : open) weights.push_back(50 / Cost(*disease));
        Add(*open[Pick(weights)], false, true);
    }
    // Set directly instead of through RaiseEmergencyRoom, so the cure speed is not multiplied. The
    // next doctor test sees the flag and switches itself off.
    emergency = true;
    emergencyTesting = false;
    cureStarted = true;
    outcome.doctorDay = 0;
}

// --------------------------------------------------------------------------------------- one second

void RunSimulator::Second() {
    ++ticks;
    TickConditions();
    Collapse();
    TickCure();
    TestEmergencyRoom();
    if (doctorTesting) {
        doctorElapsed += kTickMs;
        if (doctorElapsed >= doctorPeriod) {
            // Subtracting the period, rather than clearing the counter, carries the remainder into
            // the next wait.
            doctorElapsed -= doctorPeriod;
            TestDoctor();
        }
    }
    TestEnd();
    // An end found in this second stops the run before another event, popup or purchase can alter
    // its totals.
    if (over) return;
    dealerDue -= kTickMs;
    if (dealerDue <= 0) {
        DealerPass();
        // Added to the overshoot instead of replacing it: a delay of 1500 ms fires at the second
        // tick with -500 left, which shortens the next wait.
        dealerDue += static_cast<int>(Uniform(balance.eventDelayMin, balance.eventDelayMax));
    }
    Popups();
    LetPlayerBuy();
}

RunSimulator::Weighing RunSimulator::WeighingOf(const Condition& condition) {
    if (condition.type == C::kCure) return Weighing::Plain;
    // Risk factors send no points because their `repeat` values were added to the multipliers in
    // Add.
    if (condition.type == C::kRiskFactor) return Weighing::None;
    return Weighing::Weighted;
}

void RunSimulator::TickConditions() {
    // The index advances only when the entry stays; after Complete the next entry has moved into
    // the same position.
    for (std::size_t at = 0; at < running.size();) {
        Running& entry = running[at];
        const Condition& condition = *entry.condition;
        bool completed = false;
        // A negative repeat count never ticks, zero ticks without end, and a positive one
        // completes after that many ticks.
        if (condition.repeatCount >= 0) entry.sinceTick += kTickMs;
        // Intervals shorter than a second fire several times: at 400 ms the first second sends
        // twice and keeps 200 ms, the next sends three times.
        while (condition.repeatCount >= 0 && !completed && entry.sinceTick >= condition.updateInterval) {
            entry.sinceTick -= condition.updateInterval;
            ++entry.ticks;
            Send(condition.repeat, WeighingOf(condition));
            completed = condition.repeatCount > 0 && entry.ticks >= condition.repeatCount;
        }
        if (completed) {
            Complete(at);
        } else {
            ++at;
        }
    }
}

void RunSimulator::Complete(std::size_t at) {
    // Only `running` loses the entry. `owned` stays set, so a finished condition is not offered
    // again, though Holds now says no.
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(at));
    ++conditionsVersion;
    decide = true;
}

double RunSimulator::Factor() const {
    // The percentage is rounded, so the factor switches once the cure reaches half a percent, not
    // at the moment it starts.
    return CurePercent() > 0 ? balance.factorAfterCure : balance.factorBeforeCure;
}

void RunSimulator::Send(const Points& points, Weighing weighing) {
    if (weighing == Weighing::None) return;
    const double factor = Factor();
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        // Points of -2 with a multiplier of 1.5 and a factor of 0.8 change health by -2.4; plain
        // points ignore both.
        const double change = weighing == Weighing::Plain ? points[s] : points[s] * multipliers[s] * factor;
        if (change != 0) SetHealth(s, health[s] + change);
    }
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        if (health[s] < 0) SetHealth(s, 0);
        // SetHealth has no upper bound, so healing past 100 is trimmed here.
        if (health[s] > 100) SetHealth(s, 100);
    }
}

void RunSimulator::SetHealth(std::size_t system, double value) {
    if (value <= 0) {
        // Death is final: once a system has touched zero, later gains are ignored.
        dead[system] = true;
        health[system] = 0;
    } else if (!dead[system]) {
        health[system] = value;
    }
}

void RunSimulator::Collapse() {
    if (Holds(named.suicide) || !AnyNonImmuneAtOrBelow(0)) return;
    Points damage{};
    // Every system is hit, the immune one too, and harder with each death: a base of 1 and 0.5 per
    // system with two dead make -2 a second.
    damage.fill(-(balance.collapseBase + balance.collapsePerSystem * NonImmuneDeadCount()));
    Send(damage, Weighing::Plain);
}

void RunSimulator::TickCure() {
    for (auto end = strikeEnds.begin(); end != strikeEnds.end();) {
        if (*end <= ticks) {
            curePaused = false;  // the strikes share one switch: the first to end resumes the cure
            end = strikeEnds.erase(end);
        } else {
            ++end;
        }
    }
    if (cureStarted && !curePaused) cureTotal += increment;
}

int RunSimulator::CurePercent() const {
    if (expectedCure == 0) return 0;
    // A bad diagnosis can push the total below zero, hence the lower clamp. Rounding makes 99.5
    // percent count as 100.
    return std::clamp(RoundHalfUp(cureTotal / expectedCure * 100), 0, 100);
}

double RunSimulator::CureSecondsLeft() const {
    // Uses 0.995 because CurePercent already rounds up to 100 there. With 120 days expected, 60
    // done and 0.5 per second, 118.8 seconds remain. Pauses are not counted.
    return std::max(0.0, 0.995 * expectedCure - cureTotal) / increment;
}

// --------------------------------------------------------------------------------------- doctor and emergency room

void RunSimulator::TestEmergencyRoom() {
    if (!emergencyTesting) return;
    if (emergency) {
        emergencyTesting = false;
        return;
    }
    const int limit = Holds(named.countrySide) ? balance.emergencyRoomMaxCountrySide : balance.emergencyRoomMax;
    const int threshold = static_cast<int>(Uniform(0, limit));
    // A new threshold is drawn each second, and even a system below it leads to the emergency room
    // only 30 percent of the time. The second draw is made only if the first test holds.
    if (AnyNonImmuneAtOrBelow(threshold) && Deal(300)) RaiseEmergencyRoom();
}

void RunSimulator::RaiseEmergencyRoom() {
    increment *= balance.emergencyRoomFactor;
    emergency = true;
    emergencyTesting = false;
}

void RunSimulator::TestDoctor() {
    if (emergency) {
        doctorTesting = false;  // sent to the emergency room first: the cure never starts this way
        return;
    }
    const bool terror = Holds(named.terror);
    const bool fear = Holds(named.fear);
    const StageBalance::DoctorBounds& bounds = DoctorBounds();
    const int lowHealth = static_cast<int>(Uniform(bounds.lowHealthMin, bounds.lowHealthMax));
    // Low health is tested first, then running conditions, spending and time. Each limit is drawn
    // anew at each test, so the same situation may pass once and be caught later.
    if (AnyNonImmuneAtOrBelow(lowHealth) || DoctorDetects(bounds)) return RaiseDoctor();
    // Compared with the total ever spent, not the purse; fear and terror let the player spend more
    // before it counts.
    const int spending = terror ? static_cast<int>(Uniform(80, 135))
                         : fear ? static_cast<int>(Uniform(68, 110))
                                : static_cast<int>(Uniform(54, 91));
    if (spent > spending) return RaiseDoctor();
    // The drawn limit is 205 to 249, so day 206 is the first that can trigger this and day 250 the
    // first that must.
    if (Days() > static_cast<int>(Uniform(205, 250))) RaiseDoctor();
}

const StageBalance::DoctorBounds& RunSimulator::DoctorBounds() const {
    // Terror is tested before fear so that its bounds win when both are held.
    if (Holds(named.terror)) return balance.doctorTerror;
    return Holds(named.fear) ? balance.doctorFear : balance.doctor;
}

std::size_t RunSimulator::RunningIn(std::size_t system) const {
    // Counts conditions of every type that target the system, not just diseases.
    return static_cast<std::size_t>(std::count_if(running.begin(), running.end(),
                                                  [&](const Running& entry) { return entry.condition->target == system; }));
}

bool RunSimulator::DoctorDetects(const StageBalance::DoctorBounds& bounds) {
    const double limit = Uniform(78, 90);
    std::vector<std::size_t> weak;
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        if (health[s] <= limit) weak.push_back(s);
    }
    if (weak.empty()) return false;
    std::stable_sort(weak.begin(), weak.end(), [&](std::size_t a, std::size_t b) { return health[a] < health[b]; });
    const double ratio = Uniform(bounds.detectRatioMin, bounds.detectRatioMax) / 100;
    for (const std::size_t s : weak) {
        const std::size_t held = RunningIn(s);
        const std::size_t diseases = diseasesPerSystem[s];
        // Three running out of 12 diseases give 0.25, which exceeds a ratio of 0.2. A system
        // without diseases is caught by a single running condition, which also avoids dividing by
        // zero.
        if (held > 0 && (diseases == 0 || static_cast<double>(held) / diseases > ratio)) return true;
    }
    return false;
}

void RunSimulator::RaiseDoctor() {
    doctorTesting = false;
    cureStarted = true;
    outcome.doctorDay = Days();
}

// --------------------------------------------------------------------------------------- end of the stage

void RunSimulator::TestEnd() {
    if (balance.stage == 7) {
        // Stage 7 is won through the emergency room, one tick after it is first seen here. The
        // deadline comes first, so a visit first seen after day 150 is too late, while one already
        // counted still wins.
        if (Days() > 150 && stage7Wait == 0) return End(false);
        if (emergency && stage7Wait > 0) return End(true);
        if (emergency) ++stage7Wait;
        return;
    }
    // Seven dead systems win unless the cure is complete, so reaching both in the same second is a
    // loss.
    if (NonImmuneDeadCount() == 7) return End(CurePercent() < 100);
    if (CurePercent() >= 100) return End(false);
    if (balance.stage == 9 && Days() >= 365) End(false);
}

void RunSimulator::End(bool won) {
    over = true;
    outcome.won = won;
    outcome.days = Days();
    outcome.curePercent = CurePercent();
    outcome.spent = spent;
}

// --------------------------------------------------------------------------------------- game events

void RunSimulator::DealerPass() {
    const std::vector<int> candidates = QualifiedEvents();
    // Events qualify by their own odds and then share one even draw, so a pass raises at most one.
    if (!candidates.empty()) RaiseEvent(candidates[Pick(std::vector<double>(candidates.size(), 100))]);
}

std::vector<int> RunSimulator::QualifiedEvents() {
    std::vector<int> events;
    if (!fluDone && Deal(25)) events.push_back(FluEpidemic);
    if (balance.stage != 3 && Holds(named.unlucky)) {
        upgradeDiseaseOdds = static_cast<int>(balance.upgradeBoosterOdds * 1.5);
    }
    if (Deal(upgradeDiseaseOdds)) events.push_back(UpgradeDisease);
    if (Deal(balance.upgradeRecoveryOdds)) events.push_back(UpgradeRecovery);
    if (Deal(balance.upgradeBoosterOdds)) events.push_back(UpgradeBooster);
    if (!suicideDone && Holds(named.depression) && Holds(named.dementia) && health[C::Nervous] < 80 && Deal(50)) {
        events.push_back(Suicide);
    }
    for (std::size_t drug = 0; drug < drugs.size(); ++drug) {
        if (drugGiven[drug] || CurePercent() == 0 || emergency) continue;
        const std::vector<const Condition*>& wanted = drugs[drug].wanted;
        const bool needed = std::any_of(wanted.begin(), wanted.end(), [&](const Condition* c) { return Holds(*c); });
        // The drug's number is folded into the event code; RaiseEvent subtracts FirstDrug to get
        // it back, so FirstDrug must stay the last enumerator.
        if (needed && Deal(balance.drugOdds)) events.push_back(FirstDrug + static_cast<int>(drug));
    }
    return events;
}

void RunSimulator::RaiseEvent(int event) {
    switch (event) {
    case FluEpidemic:
        fluDone = true;
        fluPopups = kFluPopups;
        fluElapsed = 0;
        break;
    case UpgradeDisease: Grant(C::kDisease); break;
    case UpgradeRecovery: Grant(C::kRecovery); break;
    case UpgradeBooster: Grant(C::kRiskFactor); break;
    case Suicide: RaiseSuicide(); break;
    default: Prescribe(static_cast<std::size_t>(event - FirstDrug));
    }
}

void RunSimulator::Grant(int type) {
    std::vector<const Condition*> candidates;
    std::vector<double> weights;
    for (const Condition* condition : ForSale(type)) {
        const std::string id = C::Lower(condition->id);
        const int cure = CurePercent();
        // Some recoveries are held back by the state of the run: nosocomephobia once the cure
        // shows, surgery errors and the countryside after the emergency room, strikes and
        // diagnoses below 10 percent cure.
        if (type == C::kRecovery && ((Contains(id, "nosocomephobia") && cure > 0) ||
                                     ((Contains(id, "surgeryerror") || Contains(id, "countryside")) && emergency) ||
                                     ((Contains(id, "onstrike") || Contains(id, "diagnosis")) && cure < 10))) {
            continue;
        }
        candidates.push_back(condition);
        // Cut to a whole number: a cost of 15 weighs 3, and a cost above 50 weighs nothing.
        weights.push_back(static_cast<int>(50 / Cost(*condition)));
    }
    // The sum is zero for an empty list as well, which keeps Pick from being called without
    // weights.
    if (std::accumulate(weights.begin(), weights.end(), 0.0) > 0) Add(*candidates[Pick(weights)], false, true);
}

void RunSimulator::Prescribe(std::size_t drug) {
    // Marked before the lookup, so the drug is not prescribed again even if the catalogue lacks
    // the version.
    drugGiven[drug] = true;
    // Poison takes precedence when both recoveries are held.
    const char* version = Holds(named.poison) ? ".Poison" : Holds(named.placebo) ? ".Placebo" : "";
    if (const Condition* given = catalogue.FindById(std::string(kDrugs[drug]) + version)) Add(*given, false, true);
}

void RunSimulator::RaiseSuicide() {
    emergency = true;  // taken to the emergency room, the cure speed unchanged
    emergencyTesting = false;
    suicideDone = true;
    if (named.suicide) Add(*named.suicide, false, true);
}

// --------------------------------------------------------------------------------------- bonus popups

void RunSimulator::Popups() {
    popupDue -= kTickMs;
    while (popupDue <= 0) {
        // A full purse skips the popup, but the next one is still scheduled. Passing the remaining
        // room keeps these popups from exceeding the limit.
        if (purse < kPurseLimit) Popup(kPurseLimit - purse);
        NextPopupInterval();
    }
    if (fluPopups == 0) return;
    fluElapsed += kTickMs;
    // At 700 ms each, the first two seconds bring one popup apiece and the third brings two, until
    // the supply is used up.
    while (fluElapsed >= kFluPopupMs && fluPopups > 0) {
        fluElapsed -= kFluPopupMs;
        --fluPopups;
        // A fixed 15 allows all three levels whatever the purse holds, so flu popups may carry it
        // past kPurseLimit.
        Popup(15);
    }
}

void RunSimulator::Popup(int maxPoint) {
    // Levels count from 0 and pay one point more. With room for a single point the other weights
    // are zero and level 0 is certain.
    const std::size_t level = Pick({50, maxPoint >= 2 ? 25.0 : 0.0, maxPoint >= 3 ? 15.0 : 0.0});
    if (Uniform(0, 1) < player->TapChance()) {
        purse += static_cast<int>(level) + 1;
        decide = true;
    }
}

void RunSimulator::NextPopupInterval() {
    const auto [lower, upper] = PopupBounds(balance, health[C::Immune]);
    const double margin = balance.popupDelayMin / 2.0;
    // The margin widens the range equally on both sides, so the mean wait that PopupIncome uses is
    // unchanged.
    popupDue += RoundHalfUp(Uniform(lower - margin, upper + margin));
}

std::pair<double, double> RunSimulator::PopupBounds(const StageBalance& balance, double immuneHealth) {
    const double longest = balance.popupDelayMax;
    // A healthy immune system means longer waits. With delays of 2000 to 8000 ms, health 50 gives
    // 2000 to 4000; health 10 gives an upper bound of 800, below the minimum, which the check
    // below raises to 2500.
    double upper = longest * std::max(immuneHealth, 10.0) / 100;
    const double lower = std::max(upper - longest / 4, static_cast<double>(balance.popupDelayMin));
    if (upper <= lower) upper = lower + lower / 4;
    return {lower, upper};
}

double RunSimulator::PopupIncome(const StageBalance& balance, double immuneHealth, double tapChance) {
    const auto [lower, upper] = PopupBounds(balance, immuneHealth);
    const double meanValue = (50 * 1 + 25 * 2 + 15 * 3) / 90.0;  // the levels' weights and Quor Points
    // Expected points per second with room for all levels: about 1.61 per popup, so a tap chance
    // of 0.5 and a mean wait of 3000 ms yield about 0.27.
    return meanValue * tapChance * 1000 / ((lower + upper) / 2);
}

// --------------------------------------------------------------------------------------- conditions

// A player weighs his options when his purse or his conditions change, and once in a while anyway.
void RunSimulator::LetPlayerBuy() {
    if (!decide && ticks % 10 != 0) return;
    // Cleared before buying, because Add sets it again and so makes the player reconsider in the
    // next second.
    decide = false;
    for (int purchase = 0; purchase < 20; ++purchase) {
        const Condition* wanted = player->Choose(*this);
        // A choice he cannot pay for yet ends the shopping; cheaper ones are not tried in its
        // place.
        if (!wanted || purse < Cost(*wanted)) return;
        Add(*wanted, true, true);
    }
}

void RunSimulator::Add(const Condition& condition, bool paid, bool effects) {
    if (paid) {
        // Cut to whole points once, so purse and spending move by the same amount.
        const int price = static_cast<int>(Cost(condition));
        purse -= price;
        spent += price;
    }
    owned[condition.index] = true;
    ++conditionsVersion;
    decide = true;
    if (condition.type == C::kRiskFactor) {
        // For risk factors `repeat` holds increases of the multipliers, not health points. Neither
        // Complete nor Stop takes them back.
        for (std::size_t s = 0; s < C::kSystemCount; ++s) multipliers[s] += condition.repeat[s];
    }
    running.push_back({&condition, 0, 0});
    Send(condition.init, WeighingOf(condition));
    if (effects) RunEffect(condition);
}

void RunSimulator::RunEffect(const Condition& condition) {
    const std::string& id = condition.id;
    if (id == "Recovery.Nosocomephobia" || id == "Recovery.Nosocomephobia2") {
        doctorMultiplier *= 1.3;
        // Computed from 15000 each time, not from the current period: a multiplier of 1.3 gives
        // 19500 ms.
        doctorPeriod = static_cast<int>(15000 * doctorMultiplier);
        doctorElapsed = 0;
    } else if (id == "Recovery.Placebo" || id == "Recovery.Placebo2") {
        SwapCures(id == "Recovery.Placebo2");
    } else if (id == "Recovery.BadMedicine" && !emergency) {
        increment *= 0.9;
    } else if (id == "Recovery.BadDiagnosis" || (id == "Recovery.SurgeryError" && emergency)) {
        // Takes back ten percent of the whole cure, not of the progress: 12 days when 120 are
        // expected.
        cureTotal -= RoundHalfUp(expectedCure / 100.0 * 10);
    } else if (id == "Recovery.NursesOnStrike") {
        Strike(14, 24);
    } else if (id == "Recovery.DoctorsOnStrike") {
        Strike(28, 42);
    }
}

void RunSimulator::SwapCures(bool toPoison) {
    // Collected first, because Stop and Add change `running` and would invalidate an iteration
    // over it.
    std::vector<const Condition*> cures;
    for (const Running& entry : running) {
        if (entry.condition->type == C::kCure) cures.push_back(entry.condition);
    }
    for (const Condition* cure : cures) {
        Stop(*cure);
        std::string id = cure->id;
        const std::size_t placebo = id.find(".Placebo");
        if (!toPoison) {
            id += ".Placebo";
        } else if (placebo != std::string::npos) {
            // Only ids with ".Placebo" are renamed here; a plain cure keeps its id and is stopped
            // and added afresh.
            id.replace(placebo, 8, ".Poison");
        }
        // Without a matching variant in the catalogue, the cure simply stays stopped.
        if (const Condition* variant = catalogue.FindById(id)) Add(*variant, false, true);
    }
}

void RunSimulator::Strike(double shortest, double longest) {
    curePaused = true;
    strikeEnds.push_back(ticks + RoundHalfUp(Uniform(shortest, longest)));
}

void RunSimulator::Stop(const Condition& condition) {
    const auto at = std::find_if(running.begin(), running.end(),
                                 [&](const Running& entry) { return entry.condition == &condition; });
    // The condition remains owned, and health already changed by it is not restored.
    if (at != running.end()) running.erase(at);
    ++conditionsVersion;
}

bool RunSimulator::Holds(const Condition& condition) const {
    // Compares addresses, so the argument must be the catalogue's own object and not a copy.
    return std::any_of(running.begin(), running.end(),
                       [&](const Running& entry) { return entry.condition == &condition; });
}

std::vector<const RunSimulator::Condition*> RunSimulator::ForSale(int type) const {
    std::vector<const Condition*> open;
    if (type != C::kDisease && type != C::kRiskFactor && type != C::kRecovery) return open;
    for (const Condition* condition : catalogue.OfType(type)) {
        // Owned includes conditions that have finished, so nothing is offered twice.
        if (condition->stageMarked || Owns(*condition)) continue;
        if (StateOf(*condition) == Prerequisite::NodeState::Enabled) open.push_back(condition);
    }
    return open;
}

Prerequisite::NodeState RunSimulator::StateOf(const Condition& condition, const Condition* bought) const {
    // `bought` is treated as owned without being added, which answers what a purchase would open;
    // null matches nothing.
    const auto isOwned = [&](const Condition& other) { return &other == bought || Owns(other); };
    const std::string affiliation = condition.type == C::kDisease ? condition.targetSystem : "";
    return Prerequisite::State(condition, affiliation, isOwned, prerequisites[condition.index]);
}

int RunSimulator::NonImmuneDeadCount() const {
    int count = 0;
    // The immune system is left out here and in the limit test below, so its failure alone neither
    // ends the stage nor starts a collapse.
    for (std::size_t s = 0; s < C::kSystemCount; ++s) count += s != C::Immune && health[s] <= 0 ? 1 : 0;
    return count;
}

bool RunSimulator::AnyNonImmuneAtOrBelow(double limit) const {
    for (std::size_t s = 0; s < C::kSystemCount; ++s) {
        if (s != C::Immune && health[s] <= limit) return true;
    }
    return false;
}

}  // namespace tavorin::assets
