#pragma once

#include <memory>

#include "../platform/ui/UiTestSupport.hpp"
#include "platform/animation/Armature.hpp"
#include "platform/animation/SkeletonFactory.hpp"

namespace tavorin::utils::support {

// Fake bones for the widgets: a screen armature whose bones hold the widgets' armatures,
// built from a small skeleton over an atlas of one-colour regions, on the UI test's stage
// (800 x 400 units at one pixel a unit, a manual clock). Every region's pivot is its top-left
// corner, as in the game's art.
//
//   Screen: Ok (x 60, y 100, scale 0.7) holds "Orange": Pressed 40 x 12, Normal 40 x 12,
//           Text (x 4, y 2, scale 3 x 2) over a 10 x 4 box;
//           Options (x 10, y 10, scale 2) holds "Round": IconBack 20 x 20, IconBackActivated,
//           Icon (an empty "Holder"); OptionsIcon (x 200, y 10): an 8 x 4 image;
//           Difficulty (x 300, y 50) holds "TwoState": Activated and Deactivated 10 x 10;
//           Title (x 20, y 200, scale 25 x 10) over the 10 x 4 box.
class WidgetTest : public platform::ui::support::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::animation::Bone& bone(const char* name) const { return *screen->getBone(name); }

    platform::animation::SkeletonFactory factory;
    std::unique_ptr<platform::animation::Armature> screen;
};

}  // namespace tavorin::utils::support
