/*
 * Runs through a fixed list of openings in order, then holds out for two heart diseases, and hands
 * every choice to the CarefulPlayer once the doctor has come, the patient is in the emergency
 * room, or both diseases are owned.
 */
#include "assets/BlitzPlayer.hpp"

#include <array>

#include "assets/RunSimulator.hpp"

namespace tavorin::assets {

namespace {

constexpr std::array<const char*, 4> kOpening{"Recovery.Nosocomephobia", "Hypertension", "Atherosclerosis",
                                              "Recovery.Nosocomephobia2"};

}  // namespace

const ConditionsCatalogue::Condition* BlitzPlayer::Choose(const RunSimulator& run) {
    if (run.DoctorCame() || run.InEmergencyRoom()) return careful.Choose(run);
    const ConditionsCatalogue& catalogue = run.Catalogue();
    if (step < kOpening.size()) {
        const ConditionsCatalogue::Condition* next = catalogue.FindById(kOpening[step]);
        // step advances only when an entry is returned, so one the purse cannot cover is tried
        // again next call.
        if (run.Purse() < run.Cost(*next)) return nullptr;
        ++step;
        return next;
    }
    const ConditionsCatalogue::Condition* angina = catalogue.FindById("Angina");
    const ConditionsCatalogue::Condition* attack = catalogue.FindById("Heart attack");
    // With prices of 10 and 20, nothing is bought below 30.
    if (!run.Owns(*angina)) return run.Purse() >= run.Cost(*angina) + run.Cost(*attack) ? angina : nullptr;
    if (!run.Owns(*attack)) return run.Purse() >= run.Cost(*attack) ? attack : nullptr;
    return careful.Choose(run);
}

}  // namespace tavorin::assets
