#pragma once

#include <optional>
#include <string>
#include <vector>

#include "anatomy/AnatomyPoints.hpp"

namespace tavorin::anatomy {

class Anatomy;
class StageState;
class SystemBase;

// The one rule by which points reach the patient's health, and the health queries of the game
// events. It weighs a condition's points by its type, the run's risk-factor multipliers and a
// balance factor that changes once the cure has begun, and keeps every health within 0..100.
class AnatomyHandler {
public:
    // Condition types as the rule tells them apart.
    static constexpr int TYPE_CURE = 2;
    static constexpr int TYPE_RISK_FACTOR = 3;

    // The body is referenced, not owned.
    AnatomyHandler(Anatomy& anatomy, const StageState& stage);

    // conditionType is the sending condition's type, or nullopt when no condition sent the
    // points (the collapse damage). boosterPoints are the condition manager's risk-factor
    // multipliers as they stand now. Nothing happens once disposed.
    void UpdateAnatomySystems(const AnatomyPoints& values, std::optional<int> conditionType,
                              const AnatomyPoints& boosterPoints);
    // Every health below 0 becomes 0, every health above 100 becomes 100.
    void RegulateSystems();
    // The systems at or below maxHealth, lowest first; ties keep a fixed order (Immune, Muscular,
    // Renal, Nervous, Skeletal, Respiratory, Digestive, Circulatory), so every run agrees on
    // which system comes first.
    std::vector<SystemBase*> GetSystemsByHealth(double maxHealth, bool excludeImmune = false) const;

    // Each system's health; not a number once disposed.
    double ImmuneHealth() const;
    double RenalHealth() const;
    double MuscularHealth() const;
    double NervousHealth() const;
    double SkeletalHealth() const;
    double RespiratoryHealth() const;
    double DigestiveHealth() const;
    double CirculatoryHealth() const;
    // The mean of the seven non-immune healths as a whole number (see the .cpp for the rounding).
    double OverallHealth() const;

    double Factor() const { return factor_; }
    void SetFactor(double factor) { factor_ = factor; }
    // Drops the body; from then on the rule does nothing.
    void Dispose() { anatomy_ = nullptr; }

private:
    double BalanceFactor() const;
    double HealthOf(const std::string& systemName) const;
    void Apply(const AnatomyPoints& values, const AnatomyPoints& multipliers, double factor);

    Anatomy* anatomy_;
    const StageState& stage_;
    double factor_ = 1;
};

}  // namespace tavorin::anatomy
