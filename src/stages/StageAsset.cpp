/*
 * Tears down a run's views, calling Dispose on each before releasing it.
 */
#include "stages/StageAsset.hpp"

#include "interfaces/anatomyui/AnatomyUI.hpp"
#include "interfaces/hud/HudUI.hpp"
#include "platform/display/Image.hpp"

namespace tavorin::stages {

// Defined here because destroying the unique_ptr member needs HudUI complete.
StageAsset::StageAsset() = default;

StageAsset::~StageAsset() { Dispose(); }

void StageAsset::Dispose() {
    if (Anatomy) Anatomy->Dispose();
    Anatomy.reset();
    if (Hud) Hud->Dispose();
    Hud.reset();
    BackgroundImage.reset();
}

}  // namespace tavorin::stages
