#pragma once

#include <memory>

#include "platform/animation/TweenHandle.hpp"
#include "platform/display/Rectangle.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class Image;
class Renderer;
}  // namespace tavorin::platform::display

namespace tavorin::utils {

// A soft pale-blue halo round an item lifted onto the stage: the item's silhouette, blurred
// and tinted, drawn additively just below it, breathing between two blur strengths every half
// second until disposed. The display tree has no filters, so the halo is a picture of the item
// taken when the glow starts; an item that changes afterwards keeps the halo of its first look.
class ItemGlow {
public:
    static constexpr std::uint32_t COLOR = 0xC5E0E7;
    // The blur the pulse reaches at its far end, in stage units (the halo reaches half of it
    // beyond the item's edge).
    static constexpr double PULSE_BLUR = 10;
    static constexpr double PULSE_SECONDS = 0.5;

    // Nothing is shown (after one log line) when the item is not a child of the stage or its
    // picture cannot be taken.
    ItemGlow(platform::display::Renderer& renderer, platform::display::DisplayObject& item, double startBlur);
    ~ItemGlow();
    ItemGlow(const ItemGlow&) = delete;
    ItemGlow& operator=(const ItemGlow&) = delete;

    // The halo, for tests and callers that restack the item; null when none is shown.
    const std::shared_ptr<platform::display::Image>& halo() const { return halo_; }
    double blur() const { return blur_; }
    bool pulsing() const { return pulse_.active(); }
    // Stops the pulse and takes the halo off the stage; harmless twice.
    void Dispose();

private:
    void showBlur();

    std::shared_ptr<platform::display::Image> halo_;
    platform::animation::TweenHandle pulse_;
    platform::display::Rectangle itemBounds_;
    double reach_ = 0;
    double blur_ = 0;
};

}  // namespace tavorin::utils
