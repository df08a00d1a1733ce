#pragma once

#include "assets/ConditionsCatalogue.hpp"
#include "assets/SimulatedPlayer.hpp"

namespace tavorin::assets {

// A player who plays well: catches most popups and buys whatever does the most harm per Quor
// Point over the time the cure leaves him, spreading damage where health remains, weighing risk
// factors by the diseases they strengthen, opening strong diseases through their prerequisites,
// and using the recovery setbacks against the doctors at the moments they pay.
class CarefulPlayer : public SimulatedPlayer {
public:
    explicit CarefulPlayer(double tapChance = 0.9) : tapChance(tapChance) {}
    double TapChance() const override { return tapChance; }
    const ConditionsCatalogue::Condition* Choose(const RunSimulator& run) override;

private:
    using Condition = ConditionsCatalogue::Condition;
    using Points = ConditionsCatalogue::Points;

    // What the player expects of the rest of the run.
    struct Outlook {
        double horizon;     // game seconds the cure probably leaves
        double factor;      // damage factor over that time
        Points projected;   // health each system keeps from what already runs
        Points rawFuture;   // unweighted damage still to come on each system
        double killRate;    // health taken from the non-immune systems per second now
        std::size_t focus;  // the weakest non-immune system
        bool finalPush;     // time to bring the systems down, into the emergency room or not
    };

    double tapChance;
    // While saving for a condition nothing changes the choice but the purse reaching its price.
    double savingFor = 0;
    int savingSince = -1;
    int savingVersion = -1;

    Outlook Look(const RunSimulator& run) const;
    static double Horizon(const RunSimulator& run);
    double Value(const RunSimulator& run, const Outlook& outlook, const Condition& condition, bool opening) const;
    double Gain(const RunSimulator& run, const Outlook& outlook, std::size_t system, double damage) const;
    double CourseValue(const RunSimulator& run, const Outlook& outlook, const Condition& condition) const;
    double RiskFactorValue(const RunSimulator& run, const Outlook& outlook, const Condition& riskFactor) const;
    double RecoveryValue(const RunSimulator& run, const Outlook& outlook, const Condition& setback) const;
    double PlaceboValue(const RunSimulator& run, const Outlook& outlook, bool toPoison) const;
    double OpeningValue(const RunSimulator& run, const Outlook& outlook, const Condition& condition) const;
    static bool Detected(const RunSimulator& run, const Condition& disease);
    static double ImmuneWorth(const Outlook& outlook);
    static double TicksWithin(const Condition& condition, int done, double seconds);
};

}  // namespace tavorin::assets
