/*
 * Hands a tween to the juggler of the display's stage or, when there is none, plays it to its end
 * before returning.
 */
#include "utils/StageTween.hpp"

#include "platform/animation/Juggler.hpp"
#include "platform/animation/Property.hpp"
#include "platform/ui/StageServices.hpp"

namespace tavorin::utils {

platform::animation::TweenHandle StageTween::Run(platform::display::DisplayObject& display,
                                                 platform::animation::Tween tween) {
    if (auto* services = platform::ui::StageServices::forObject(display)) return services->juggler().add(std::move(tween));
    // Longer than any presentation tween: the tween ends inside this one step.
    constexpr auto kPastTheEnd = platform::core::Seconds(24 * 3600);
    // A juggler of its own, gone on return: the tween has ended by then, so the caller gets an
    // empty handle.
    platform::animation::Juggler instant;
    instant.add(std::move(tween));
    instant.advance(kPastTheEnd);
    return {};
}

platform::animation::TweenHandle StageTween::Count(platform::display::DisplayObject& display, double& value, double to,
                                                   double seconds, std::function<void()> show, std::weak_ptr<void> life) {
    if (seconds <= 0) {
        value = to;
        show();
        return {};
    }
    // The tween holds the address of value, not a copy, so life must expire no later than the
    // variable behind value goes away.
    auto tween = platform::animation::Tween(&value, platform::core::Seconds(seconds))
                     .to(platform::animation::Property::of("value", value), to)
                     .onUpdate(std::move(show))
                     .bind(std::move(life));
    return Run(display, std::move(tween));
}

}  // namespace tavorin::utils
