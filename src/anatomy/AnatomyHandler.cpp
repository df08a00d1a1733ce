/*
 * Turns a condition's points into health changes: UpdateAnatomySystems picks the weights by
 * condition type, Apply writes the weighted points to the systems, and RegulateSystems then brings
 * the results back into 0..100. Fixed name tables set the order of each pass, and systems are
 * looked up by name at each use, so no system pointer is kept here. The queries read the same
 * healths; after Dispose the health list comes back empty and a single health is not a number.
 */
#include "anatomy/AnatomyHandler.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "anatomy/Anatomy.hpp"
#include "anatomy/StageState.hpp"
#include "anatomy/SystemBase.hpp"
#include "stages/StageBalanceModifier.hpp"
#include "utils/IntegerConversion.hpp"

namespace tavorin::anatomy {

namespace {

// Pairs a system's name with the AnatomyPoints member that holds its number, so that one loop can
// serve all eight systems.
struct SystemPoints {
    const std::string& name;
    double AnatomyPoints::*points;
};

// The order in which points are applied.
const std::array<SystemPoints, 8> APPLY_ORDER{{
    {Anatomy::ANATOMY_IMMUNE, &AnatomyPoints::Immune},
    {Anatomy::ANATOMY_MUSCULAR, &AnatomyPoints::Muscular},
    {Anatomy::ANATOMY_NERVOUS, &AnatomyPoints::Nervous},
    {Anatomy::ANATOMY_SKELETAL, &AnatomyPoints::Skeletal},
    {Anatomy::ANATOMY_RESPIRATORY, &AnatomyPoints::Respiratory},
    {Anatomy::ANATOMY_DIGESTIVE, &AnatomyPoints::Digestive},
    {Anatomy::ANATOMY_CIRCULATORY, &AnatomyPoints::Circulatory},
    {Anatomy::ANATOMY_RENAL, &AnatomyPoints::Renal},
}};

const std::array<const std::string*, 8> CLAMP_ORDER{
    &Anatomy::ANATOMY_IMMUNE,  &Anatomy::ANATOMY_RENAL,       &Anatomy::ANATOMY_MUSCULAR,  &Anatomy::ANATOMY_NERVOUS,
    &Anatomy::ANATOMY_SKELETAL, &Anatomy::ANATOMY_RESPIRATORY, &Anatomy::ANATOMY_DIGESTIVE, &Anatomy::ANATOMY_CIRCULATORY,
};

// Immune first: GetSystemsByHealth skips it on request.
const std::array<const std::string*, 8> QUERY_ORDER{
    &Anatomy::ANATOMY_IMMUNE,   &Anatomy::ANATOMY_MUSCULAR,    &Anatomy::ANATOMY_RENAL,     &Anatomy::ANATOMY_NERVOUS,
    &Anatomy::ANATOMY_SKELETAL, &Anatomy::ANATOMY_RESPIRATORY, &Anatomy::ANATOMY_DIGESTIVE, &Anatomy::ANATOMY_CIRCULATORY,
};

// A double, so that dividing the cut sum by it keeps the fraction that NearestInt rounds.
constexpr double NON_IMMUNE_SYSTEMS = 7;

}  // namespace

AnatomyHandler::AnatomyHandler(Anatomy& anatomy, const StageState& stage) : anatomy_(&anatomy), stage_(stage) {}

void AnatomyHandler::UpdateAnatomySystems(const AnatomyPoints& values, std::optional<int> conditionType,
                                          const AnatomyPoints& boosterPoints) {
    if (anatomy_ == nullptr) return;
    // A risk factor's own updates are multipliers, not damage: they change nothing here.
    if (conditionType == TYPE_RISK_FACTOR) return;
    // Cures and points without a condition skip both the risk-factor multipliers and the balance
    // factor: -10 takes a health of 50 to 40.
    const bool plain = !conditionType.has_value() || *conditionType == TYPE_CURE;
    if (plain) {
        Apply(values, AnatomyPoints{1, 1, 1, 1, 1, 1, 1, 1}, 1);
    } else {
        Apply(values, boosterPoints, BalanceFactor());
    }
    RegulateSystems();
}

// The percentage is already rounded, so progress that still rounds to 0 counts as before the cure.
// Without a meter or a balance record the points keep their weight.
double AnatomyHandler::BalanceFactor() const {
    const std::optional<int> cure = stage_.CureProgressPourcentage();
    const stages::StageBalanceModifier* balance = stage_.BalanceModifier();
    if (!cure.has_value() || balance == nullptr) return 1;
    return *cure > 0 ? balance->AnatomyHandlerFactorAfterCure : balance->AnatomyHandlerFactorBeforeCure;
}

void AnatomyHandler::Apply(const AnatomyPoints& values, const AnatomyPoints& multipliers, double factor) {
    // Each write goes through the setter, so a system falling to 0 or below is dead at once.
    for (const SystemPoints& entry : APPLY_ORDER) {
        SystemBase* system = anatomy_->GetSystemByName(entry.name);
        if (system == nullptr) continue;
        // Health 50 with points -10, multiplier 1.5 and factor 2 becomes 50 - 30 = 20. A result
        // above 100 stands until RegulateSystems runs.
        system->SetHealth(system->Health() + values.*entry.points * (multipliers.*entry.points) * factor);
    }
}

void AnatomyHandler::RegulateSystems() {
    if (anatomy_ == nullptr) return;
    for (const std::string* name : CLAMP_ORDER) {
        SystemBase* system = anatomy_->GetSystemByName(*name);
        if (system == nullptr) continue;
        // A negative health can only be left over from recovery, when the setter stores the value
        // as given; otherwise a dead system is already at 0.
        system->SetHealth(std::max(system->Health(), 0.0));
        system->SetHealth(std::min(system->Health(), 100.0));
    }
}

std::vector<SystemBase*> AnatomyHandler::GetSystemsByHealth(double maxHealth, bool excludeImmune) const {
    std::vector<SystemBase*> found;
    if (anatomy_ == nullptr) return found;
    for (const std::string* name : QUERY_ORDER) {
        if (excludeImmune && *name == Anatomy::ANATOMY_IMMUNE) continue;
        SystemBase* system = anatomy_->GetSystemByName(*name);
        if (system != nullptr && system->Health() <= maxHealth) found.push_back(system);
    }
    // The sort must be stable to keep ties in QUERY_ORDER: Muscular 40, Renal 20 and Nervous 40
    // come out as Renal, Muscular, Nervous.
    std::stable_sort(found.begin(), found.end(),
                     [](const SystemBase* a, const SystemBase* b) { return a->Health() < b->Health(); });
    return found;
}

// An unknown name gives the same not-a-number result as a disposed body.
double AnatomyHandler::HealthOf(const std::string& systemName) const {
    const SystemBase* system = anatomy_ != nullptr ? anatomy_->GetSystemByName(systemName) : nullptr;
    return system != nullptr ? system->Health() : std::numeric_limits<double>::quiet_NaN();
}

double AnatomyHandler::ImmuneHealth() const { return HealthOf(Anatomy::ANATOMY_IMMUNE); }
double AnatomyHandler::RenalHealth() const { return HealthOf(Anatomy::ANATOMY_RENAL); }
double AnatomyHandler::MuscularHealth() const { return HealthOf(Anatomy::ANATOMY_MUSCULAR); }
double AnatomyHandler::NervousHealth() const { return HealthOf(Anatomy::ANATOMY_NERVOUS); }
double AnatomyHandler::SkeletalHealth() const { return HealthOf(Anatomy::ANATOMY_SKELETAL); }
double AnatomyHandler::RespiratoryHealth() const { return HealthOf(Anatomy::ANATOMY_RESPIRATORY); }
double AnatomyHandler::DigestiveHealth() const { return HealthOf(Anatomy::ANATOMY_DIGESTIVE); }
double AnatomyHandler::CirculatoryHealth() const { return HealthOf(Anatomy::ANATOMY_CIRCULATORY); }

double AnatomyHandler::OverallHealth() const {
    // The sum is cut first and only then divided and rounded: seven systems at 99.9 give 100.
    const double sum = RenalHealth() + MuscularHealth() + NervousHealth() + SkeletalHealth() + RespiratoryHealth() +
                       DigestiveHealth() + CirculatoryHealth();
    const int cut = utils::CutToInt(sum);
    // Seven systems at 50.5 sum to 353.5, cut to 353; 353 / 7 is about 50.4 and gives 50, where
    // rounding the plain mean could give 51. A disposed body makes the sum not a number, which
    // fails this test, so the result is whatever CutToInt returned.
    return sum > 0 ? utils::NearestInt(cut / NON_IMMUNE_SYSTEMS) : cut;
}

}  // namespace tavorin::anatomy
