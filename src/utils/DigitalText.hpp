#pragma once

#include <memory>
#include <vector>

#include "platform/animation/TweenHandle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::display {
class TextField;
}

namespace tavorin::utils {

// A digital counter of a fixed number of digits: each digit lit over a dim "0", as on a
// seven-segment display, the value left-padded with zeros. Cells take the format's font and
// colour at a size of their own; the scale factor sizes a digit against the box height and
// the distance factor spaces the digits. The owner calls Dispose().
class DigitalText : public platform::display::Sprite {
public:
    static constexpr float CELL_FONT_SIZE = 40;
    static constexpr std::uint32_t DIM_COLOR = 0x2D2D2D;

    DigitalText(const platform::ui::TextFormatPtr& textFormat, float textWidth, float textHeight, int numOfDigit = 3,
                float scaleFactor = 1.5f, float distanceFactor = 1.9f);
    ~DigitalText() override;

    // Counts to `number` over `speed` seconds (easing out); 0 s shows it at once. The shown
    // value is rounded and, when it has more digits than the counter, cut to its first ones.
    void SetNumber(double number, double speed);
    // What the lit cells show, left to right.
    std::string shownDigits() const;

    void Dispose() override;

    double transitNumber = 0;

private:
    void addDigit(const platform::ui::TextFormat& format, float& x);
    void showCount();

    float textWidth_, textHeight_;
    int numOfDigit_;
    float scaleFactor_, distanceFactor_;
    std::shared_ptr<platform::display::Sprite> dimLayer_ = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> litLayer_ = std::make_shared<platform::display::Sprite>();
    std::vector<std::shared_ptr<platform::display::TextField>> lit_;
    platform::animation::TweenHandle count_;
};

}  // namespace tavorin::utils
