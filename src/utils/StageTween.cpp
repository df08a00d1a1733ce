#include "utils/StageTween.hpp"

#include "platform/animation/Juggler.hpp"
#include "platform/ui/StageServices.hpp"

namespace tavorin::utils {

platform::animation::TweenHandle StageTween::Run(platform::display::DisplayObject& display,
                                                 platform::animation::Tween tween) {
    if (auto* services = platform::ui::StageServices::forObject(display)) return services->juggler().add(std::move(tween));
    // Longer than any presentation tween: the tween ends inside this one step.
    constexpr auto kPastTheEnd = platform::core::Seconds(24 * 3600);
    platform::animation::Juggler instant;
    instant.add(std::move(tween));
    instant.advance(kPastTheEnd);
    return {};
}

}  // namespace tavorin::utils
