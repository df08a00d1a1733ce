#pragma once

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stages/GameEventSave.hpp"
#include "stages/HealthConditionSave.hpp"

namespace tavorin::stages {

// The record of one run: which stage, at which difficulty, for which patient, and the snapshot
// that lets the game be continued. Stored whole, fields and the three properties alike, under
// the alias "StageInfo".
class StageInfo {
public:
    static inline const std::string DEFAULT_VICTIM_NAME = "John Smith";

    // Read from the store (a continued game).
    bool IsLoad = false;
    bool IsFinish = false;
    double Health_Circulatory = 100;
    double Health_Digestive = 100;
    double Health_Immune = 100;
    double Health_Muscular = 100;
    double Health_Nervous = 100;
    double Health_Renal = 100;
    double Health_Respiratory = 100;
    double Health_Skeletal = 100;
    // The stage clock's tick count at the snapshot.
    double CurrentTime = NotSet();
    double QuorPoints = NotSet();
    double QuorPointsSpent = NotSet();
    int Score = 0;
    double Cure_ExpectedCureDays = NotSet();
    double Cure_Total = NotSet();
    bool EmergencyRoomActivated = false;
    // nullopt until a snapshot fills them.
    std::optional<std::vector<GameEventSave>> GameEvents;
    std::optional<std::vector<HealthConditionSave>> HasConditions;
    std::optional<std::vector<HealthConditionSave>> HadConditions;

    // 1 to 12.
    double StageLevelNumber() const { return stageLevelNumber_; }
    void SetStageLevelNumber(double number) { stageLevelNumber_ = number; }
    // An empty name is replaced by DEFAULT_VICTIM_NAME at its first read and keeps it, so that
    // is also what the store receives; any other value, none included, reads back unchanged.
    // The store reads it on a const record, so the replacement is kept in a mutable field.
    const std::optional<std::string>& VictimName() const;
    void SetVictimName(std::optional<std::string> name) { victimName_ = std::move(name); }
    int Difficulty() const { return difficulty_; }
    void SetDifficulty(int difficulty) { difficulty_ = difficulty; }

private:
    static constexpr double NotSet() { return std::numeric_limits<double>::quiet_NaN(); }

    double stageLevelNumber_ = NotSet();
    mutable std::optional<std::string> victimName_;
    int difficulty_ = 0;
};

}  // namespace tavorin::stages
