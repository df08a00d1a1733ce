#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/animation/TweenHandle.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::animation {
class Bone;
}

namespace tavorin::utils {

class TitleText;

// A text laid over a bone of an armature (or over a rectangle): it fills the bone's box,
// shrinks its font until the whole text fits (never above the format's size), takes no
// touches and is aligned as the format says ("left", "right", otherwise centred), centred
// vertically. Over a bone it is the topmost child of the bone's armature display; over a
// rectangle alone the caller places Text() where it wants it. The owner calls Dispose().
class BoneTitle {
public:
    // Without a rectangle, a bone is required.
    BoneTitle(platform::animation::Bone* titleBone, std::string title, const platform::ui::TextFormatPtr& textFormat,
              bool addShadow = false, std::optional<platform::display::Rectangle> rect = std::nullopt);
    ~BoneTitle();
    BoneTitle(const BoneTitle&) = delete;
    BoneTitle& operator=(const BoneTitle&) = delete;

    // Screens change its text, alpha and visibility.
    const std::shared_ptr<TitleText>& Text() const { return text_; }

    // Counts the number shown (a "%" after it kept) to `number` over `speed` seconds, easing
    // out, rounded to whole numbers at each step; 0 s shows the end at once. A new count takes
    // over from the number shown at that moment. A text that reads as no number counts from 0.
    void SetNumber(double number, double speed);

    void Dispose();

    // The value the count moves.
    double transitNumber = 0;

private:
    void showCount();

    platform::animation::Bone* bone_;
    std::shared_ptr<TitleText> text_;
    bool percent_ = false;
    platform::animation::TweenHandle count_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavorin::utils
