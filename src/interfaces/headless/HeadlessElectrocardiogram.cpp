/*
 * Follows the rate events of the circulatory system, derives the strip's speed from them and plays
 * the beat sound. The flat line is separate: it changes when SetCorrectLine asks the stage.
 */
#include "interfaces/headless/HeadlessElectrocardiogram.hpp"

#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/SystemBase.hpp"
#include "clock/GlobalClock.hpp"
#include "interfaces/stageui/StageActions.hpp"
#include "sounds/SoundManager.hpp"
#include "stages/StageAsset.hpp"

namespace tavorin::interfaces::headless {

HeadlessElectrocardiogram::HeadlessElectrocardiogram(stageui::StageActions& stage, anatomy::SystemBase* circulatory)
    : stage_(stage) {
    // With no system to follow, the time scale stays at 1 and no beat sounds.
    if (circulatory == nullptr) return;
    links_.listen(*circulatory, anatomy::AnatomyEvent::SYSTEM_RATE_UPDATE, [this](platform::core::Event& e) {
        const auto* beat = dynamic_cast<const anatomy::AnatomyEvent*>(&e);
        if (beat != nullptr && beat->params) onBeat(beat->params->systemRate);
    });
}

void HeadlessElectrocardiogram::SetCorrectLine() { flat_ = stage_.IsDead(); }

void HeadlessElectrocardiogram::onBeat(double systemRate) {
    const clock::GlobalClock* clock = stage_.GlobalClockStage();
    // The rate is the time between beats, so a smaller one runs faster: 500 gives 2, and a clock
    // ratio of 3 makes that 6.
    timeScale_ = 1000 / systemRate * (clock != nullptr ? clock->FastFowardRatio() : 1);
    if (stage_.IsInEmergencyRoom() && !stage_.IsDead())
        sounds::SoundManager::getInstance().playSound(stages::StageAsset::Sound_Electrocardiogram);
}

}  // namespace tavorin::interfaces::headless
