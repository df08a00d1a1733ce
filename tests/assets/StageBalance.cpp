/*
 * Builds the balance numbers of one run from a stage and a difficulty, and prices conditions for
 * that run. For starts from the defaults in the class, copies in one row of a constant table, then
 * lets the stage's own settings replace or multiply what is there. Cost is asked later and works
 * from the stage number kept in the object, leaving the catalogue's own price as it was.
 */
#include "assets/StageBalance.hpp"

#include <array>
#include <cmath>

namespace tavorin::assets {

namespace {

struct DifficultyRow {
    double before, after, increment, collapse;
};

// Factor before cure / after cure / cure increment / collapse base points, before the stage-wide
// factors that stages 3 and 11 apply afterwards.
constexpr std::array<std::array<DifficultyRow, 3>, 12> kTable{{
    {{{1.3, 0.95, 0.6, 0.5}, {1.25, 0.85, 0.75, 0.4}, {1.1, 0.8, 0.85, 0.2}}},
    {{{1.35, 1, 0.75, 0.5}, {1.25, 0.95, 0.9, 0.4}, {1.15, 0.85, 1, 0.2}}},
    {{{1.15, 0.95, 0.75, 0.5}, {1, 0.9, 0.9, 0.4}, {0.85, 0.75, 1, 0.2}}},
    {{{1.15, 0.95, 0.75, 0.5}, {1, 0.9, 0.9, 0.4}, {0.85, 0.75, 1, 0.2}}},
    {{{1.15, 0.95, 0.75, 0.5}, {1, 0.9, 0.9, 0.4}, {0.85, 0.75, 1, 0.2}}},
    {{{1.15, 0.95, 0.75, 0.5}, {1, 0.9, 0.9, 0.4}, {0.85, 0.8, 1.2, 0.2}}},
    {{{1.15, 0.95, 0.75, 0.5}, {1, 0.9, 0.9, 0.4}, {0.85, 0.8, 1, 0.2}}},
    {{{1.15, 1, 1.9, 0.5}, {1.1, 0.9, 1.9, 0.4}, {0.85, 0.8, 1.9, 0.2}}},
    {{{1.15, 0.95, 0.75, 0.5}, {1, 0.9, 0.9, 0.4}, {0.85, 0.8, 1, 0.2}}},
    {{{1.15, 0.95, 1.1, 0.5}, {1, 0.9, 1.2, 0.4}, {0.85, 0.8, 1.4, 0.2}}},
    {{{1.15, 0.95, 0.5, 0.75}, {1, 0.9, 0.9, 0.4}, {0.85, 0.8, 1, 0.2}}},
    {{{0.6, 0.6, 1.2, 0.1}, {0.6, 0.6, 1.2, 0.1}, {0.6, 0.6, 1.2, 0.1}}},
}};

// The cast drops the fraction: 22 scaled by 1.15 is 25.3 and becomes 25.
int Scaled(int value, double factor) { return static_cast<int>(value * factor); }

// Halves go up: a cost of 15 times 1.5 is 22.5 and becomes 23.
double Rounded(double value) { return std::floor(value + 0.5); }

}  // namespace

StageBalance StageBalance::For(int stage, int difficulty) {
    StageBalance balance;
    balance.stage = stage;
    balance.difficulty = difficulty;
    if (stage == 7 || stage == 8) balance.scoreDaysLimit = 150;
    if (stage == 10) balance.drugOdds = 1000;
    // The table comes first because it assigns the factors that stages 3 and 11 then multiply. In
    // the other order it would overwrite their edits.
    balance.ApplyDifficultyTable();
    balance.ApplyStageSettings();
    return balance;
}

void StageBalance::ApplyDifficultyTable() {
    // A stage or difficulty outside the table keeps the class defaults, and the indexing below
    // stays within bounds.
    if (stage < 1 || stage > 12 || difficulty < 1 || difficulty > 3) return;
    const DifficultyRow& row = kTable[stage - 1][difficulty - 1];
    factorBeforeCure = row.before;
    factorAfterCure = row.after;
    cureIncrement = row.increment;
    collapseBase = row.collapse;
}

void StageBalance::ApplyStageSettings() {
    switch (stage) {
    case 1:
        if (difficulty <= 2) ScaleDoctorThresholds(1.15);
        startingConditions = {"Booster.Smoker", "Booster.Overweight", "Booster.Sedentary", "Booster.JunkFoodAddict"};
        break;
    case 2:
        ScaleDoctorThresholds(0.8);
        startingConditions = {"Booster.Stage2"};
        break;
    case 3:
        // At difficulty 1 the table's 1.15 and 0.95 become 0.92 and 0.76.
        factorBeforeCure *= 0.8;
        factorAfterCure *= 0.8;
        upgradeDiseaseOdds = 600;
        break;
    case 6: startingConditions = {"Condition.Stage6"}; break;
    case 8: startingConditions = {"Condition.Stage10"}; break;
    case 9: ticksPerDay = 1.6; break;
    case 11:
        // The factor after the cure keeps its table value here; at difficulty 1 the one before it
        // goes from 1.15 to 1.4375.
        factorBeforeCure *= 1.25;
        startingConditions = {"Condition.Stage11"};
        break;
    case 12: startingConditions = {"Condition.Stage11"}; break;
    default: break;
    }
}

// Stages 1 and 2 move the plain set at its lower health bound but the two fear sets at their upper one.
void StageBalance::ScaleDoctorThresholds(double factor) {
    doctor.detectRatioMin = Scaled(doctor.detectRatioMin, factor);
    doctorFear.detectRatioMin = Scaled(doctorFear.detectRatioMin, factor);
    doctorTerror.detectRatioMin = Scaled(doctorTerror.detectRatioMin, factor);
    // At 1.15 the lower bound of 70 becomes 80, level with the upper bound, which is not scaled. A
    // factor of 1.16 would already give 81 and turn the range around.
    doctor.lowHealthMin = Scaled(doctor.lowHealthMin, factor);
    doctorFear.lowHealthMax = Scaled(doctorFear.lowHealthMax, factor);
    doctorTerror.lowHealthMax = Scaled(doctorTerror.lowHealthMax, factor);
}

double StageBalance::Cost(const ConditionsCatalogue::Condition& condition) const {
    if (stage == 3 && condition.type == ConditionsCatalogue::kRiskFactor) return Rounded(condition.cost * 0.8);
    if (stage == 3 && condition.type == ConditionsCatalogue::kDisease) return Rounded(condition.cost * 1.5);
    if (stage == 10 && condition.id == "Recovery.Placebo") return Rounded(condition.cost * 1.3);
    if (stage == 10 && condition.id == "Recovery.Placebo2") return Rounded(condition.cost * 1.4);
    return condition.cost;
}

}  // namespace tavorin::assets
