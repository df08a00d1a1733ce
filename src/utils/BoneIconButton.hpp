#pragma once

#include <memory>

#include "platform/animation/TweenHandle.hpp"
#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::animation {
class Bone;
}
namespace tavorin::platform::display {
class DisplayObject;
}

namespace tavorin::utils {

// A two-state icon drawn by a bone that holds an armature with the bones "Activated" and
// "Deactivated": the two images cross-fade between the states. It starts deactivated, at once.
//
// A derived widget adds its own look in overrides of Activate and Deactivate that call these.
// The base constructor cannot reach those overrides, so a derived widget calls its own
// Deactivate(0) at the end of its constructor.
class BoneIconButton : public platform::core::EventDispatcher {
public:
    explicit BoneIconButton(platform::animation::Bone* iconBone);
    ~BoneIconButton() override;

    platform::animation::Bone* IconBone() const { return iconBone_; }
    // The bone's display, the container of its armature.
    std::shared_ptr<platform::display::DisplayObject> Icon() const;
    const std::shared_ptr<platform::display::DisplayObject>& IconActivated() const { return activated_; }
    const std::shared_ptr<platform::display::DisplayObject>& IconDeactivated() const { return deactivated_; }

    // "Activated" to alpha 1 and "Deactivated" to 0 over `speed` seconds; 0 at once. A new
    // call takes over from fades still running.
    virtual void Activate(double speed = 0);
    virtual void Deactivate(double speed = 0);

    // Stops the fades where they stand.
    virtual void Dispose();

private:
    void fade(double speed, float activatedAlpha);

    platform::animation::Bone* iconBone_;
    std::shared_ptr<platform::display::DisplayObject> activated_;
    std::shared_ptr<platform::display::DisplayObject> deactivated_;
    platform::animation::TweenHandle fades_[2];
};

}  // namespace tavorin::utils
