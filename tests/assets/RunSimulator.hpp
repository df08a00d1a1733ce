#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "assets/ConditionsCatalogue.hpp"
#include "assets/Prerequisite.hpp"
#include "assets/StageBalance.hpp"

namespace tavorin::assets {

class SimulatedPlayer;

// One stage run played second by second of game time under the game's rules (damage, cure meter,
// doctor visit, emergency room, collapse, game events, bonus popups, the end test), with a
// simulated player who taps popups and buys conditions. It estimates the balance of the conditions
// file; presentation (messages, pauses, fast forward) does not change game time and is left out.
class RunSimulator {
public:
    using Condition = ConditionsCatalogue::Condition;
    using Points = ConditionsCatalogue::Points;

    struct Running {
        const Condition* condition;
        int ticks;
        int sinceTick;  // game ms since its last tick
    };
    struct Outcome {
        bool won = false;
        bool timedOut = false;
        double days = 0;
        int curePercent = 0;
        int spent = 0;
        double doctorDay = -1;
    };

    RunSimulator(const ConditionsCatalogue& catalogue, const StageBalance& balance, std::uint64_t seed);
    // Quor Points a second from the bonus popups at an immune health, for a player catching that share of them.
    static double PopupIncome(const StageBalance& balance, double immuneHealth, double tapChance);
    Outcome Play(SimulatedPlayer& player);

    const ConditionsCatalogue& Catalogue() const { return catalogue; }
    const StageBalance& Balance() const { return balance; }
    double Days() const { return ticks / balance.ticksPerDay; }
    int Purse() const { return purse; }
    double Health(std::size_t system) const { return health[system]; }
    const Points& Multipliers() const { return multipliers; }
    bool DoctorCame() const { return cureStarted; }
    bool InEmergencyRoom() const { return emergency; }
    bool CurePaused() const { return curePaused; }
    int CurePercent() const;
    double CureIncrement() const { return increment; }
    int ExpectedCureDays() const { return expectedCure; }
    // Game seconds until the cure reads 100 % at today's pace, counted from the visit when it has not come.
    double CureSecondsLeft() const;
    bool Owns(const Condition& condition) const { return owned[condition.index]; }
    bool Holds(const Condition& condition) const;
    bool Holds(const Condition* condition) const { return condition && Holds(*condition); }
    const std::vector<Running>& RunningConditions() const { return running; }
    // The conditions of one kind whose nodes are open for purchase now, price not considered.
    std::vector<const Condition*> ForSale(int type) const;
    // The node state of a condition for sale, as if `bought` were owned too when one is given.
    Prerequisite::NodeState StateOf(const Condition& condition, const Condition* bought = nullptr) const;
    // The conditions whose prerequisites name this one.
    const std::vector<const Condition*>& Dependents(const Condition& condition) const {
        return dependents[condition.index];
    }
    double Cost(const Condition& condition) const { return balance.Cost(condition); }
    // The doctor's thresholds in force: the fears of hospitals replace the plain set.
    const StageBalance::DoctorBounds& DoctorBounds() const;
    std::size_t DiseasesIn(std::size_t system) const { return diseasesPerSystem[system]; }
    // Running conditions whose target is that system.
    std::size_t RunningIn(std::size_t system) const;
    int Ticks() const { return ticks; }
    // Grows whenever a condition starts or ends.
    int ConditionsVersion() const { return conditionsVersion; }

private:
    enum class Weighing { Plain, Weighted, None };
    // The conditions the rules ask about by id, found once.
    struct Named {
        const Condition* suicide;
        const Condition* countrySide;
        const Condition* fear;
        const Condition* terror;
        const Condition* placebo;
        const Condition* poison;
        const Condition* unlucky;
        const Condition* depression;
        const Condition* dementia;
    };
    struct Drug {
        const Condition* cure;
        std::vector<const Condition*> wanted;  // any of them held lets the doctors prescribe it
    };

    const ConditionsCatalogue& catalogue;
    StageBalance balance;
    std::mt19937_64 random;
    SimulatedPlayer* player = nullptr;
    Outcome outcome;
    bool over = false;

    int ticks = 0;
    Points health{};
    std::array<bool, ConditionsCatalogue::kSystemCount> dead{};
    Points multipliers{};
    std::vector<Running> running;
    std::vector<bool> owned;
    std::vector<std::vector<Prerequisite::Entry>> prerequisites;
    std::vector<std::vector<const Condition*>> dependents;
    Named named{};
    std::vector<Drug> drugs;
    std::array<std::size_t, ConditionsCatalogue::kSystemCount> diseasesPerSystem{};
    int conditionsVersion = 0;
    bool decide = true;  // something the player weighs has changed since he last chose to wait
    int purse = 0;
    int spent = 0;

    bool cureStarted = false;
    double cureTotal = 0;
    int expectedCure = 0;
    double increment = 0;
    bool curePaused = false;
    std::vector<int> strikeEnds;  // in clock ticks
    bool emergency = false;
    bool emergencyTesting = true;
    bool doctorTesting = true;
    double doctorMultiplier = 1;
    int doctorPeriod = 15000;
    int doctorElapsed = 0;
    int stage7Wait = 0;

    int dealerDue = 0;
    int popupDue = 0;
    int fluPopups = 0;
    int fluElapsed = 0;
    bool fluDone = false;
    std::vector<bool> drugGiven;
    bool suicideDone = false;
    int upgradeDiseaseOdds = 0;

    double Uniform(double low, double high);
    bool Deal(int odds);
    std::size_t Pick(const std::vector<double>& weights);

    void FindNamed();
    void Start();
    void StartEmergencyStage();
    void Second();
    void TickConditions();
    void Complete(std::size_t at);
    static Weighing WeighingOf(const Condition& condition);
    double Factor() const;
    void Send(const Points& points, Weighing weighing);
    void SetHealth(std::size_t system, double value);
    void Collapse();
    void TickCure();
    void TestEmergencyRoom();
    void RaiseEmergencyRoom();
    void TestDoctor();
    bool DoctorDetects(const StageBalance::DoctorBounds& bounds);
    void RaiseDoctor();
    void TestEnd();
    void End(bool won);
    void DealerPass();
    std::vector<int> QualifiedEvents();
    void RaiseEvent(int event);
    void Grant(int type);
    void Prescribe(std::size_t drug);
    void RaiseSuicide();
    void Popups();
    void Popup(int maxPoint);
    void NextPopupInterval();
    // The interval to the next popup is drawn from these bounds, widened by half the shortest delay.
    static std::pair<double, double> PopupBounds(const StageBalance& balance, double immuneHealth);
    void LetPlayerBuy();

    void Add(const Condition& condition, bool paid, bool effects);
    void RunEffect(const Condition& condition);
    void SwapCures(bool toPoison);
    void Strike(double shortest, double longest);
    void Stop(const Condition& condition);
    int NonImmuneDeadCount() const;
    bool AnyNonImmuneAtOrBelow(double limit) const;
};

}  // namespace tavorin::assets
