/*
 * Builds a row of digit cells in two layers and counts the lit ones to a new number. Both layers
 * get a "0" per place at the same spot; the dim ones stay as they are, while showCount rewrites
 * the lit ones at each step of the count. SetNumber starts from transitNumber, so a new count
 * carries on from wherever the last one stood.
 */
#include "utils/DigitalText.hpp"

#include <string>

#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "utils/IntegerConversion.hpp"
#include "utils/StageTween.hpp"

namespace tavorin::utils {

using platform::display::TextField;

DigitalText::DigitalText(const platform::ui::TextFormatPtr& textFormat, float textWidth, float textHeight,
                         int numOfDigit, float scaleFactor, float distanceFactor)
    : textWidth_(textWidth),
      textHeight_(textHeight),
      numOfDigit_(numOfDigit),
      scaleFactor_(scaleFactor),
      distanceFactor_(distanceFactor) {
    if (!textFormat) platform::core::Log::trace("utils/DigitalText", "no text format: the theme is not built");
    const platform::ui::TextFormat fallback("", CELL_FONT_SIZE, 0xFFFFFF);
    const platform::ui::TextFormat& format = textFormat ? *textFormat : fallback;
    // Dim goes in first, so the lit digits are drawn over it.
    addChild(dimLayer_);
    addChild(litLayer_);
    float x = 0;
    for (int i = 0; i < numOfDigit_; ++i) addDigit(format, x);
}

DigitalText::~DigitalText() { count_.kill(); }

// A lit and a dim cell of one digit at x; x moves on to the next digit.
void DigitalText::addDigit(const platform::ui::TextFormat& format, float& x) {
    float advance = 0;
    for (auto* layer : {dimLayer_.get(), litLayer_.get()}) {
        auto cell = std::make_shared<TextField>(textWidth_, textHeight_, "0", format.font(), CELL_FONT_SIZE, format.color());
        cell->setTouchable(false);
        cell->setHAlign(platform::display::HAlign::Right);
        cell->setWordWrap(false);
        // Sized to its text first, then scaled so that the digit stands scaleFactor times as
        // high as the box.
        const auto drawn = cell->textBounds();
        cell->setWidth(drawn.width);
        cell->setHeight(drawn.height);
        // With a box 40 high, a factor of 1.5 and a "0" drawn 48 high, the scale is 60 / 48 =
        // 1.25. Nothing drawn leaves the scale at 1 instead of dividing by zero.
        const float scale = drawn.height > 0 ? textHeight_ * scaleFactor_ / drawn.height : 1;
        cell->setScale(scale);
        cell->setPosition(x, 0);
        // A larger distance factor packs the digits closer: a width of 38 over 1.9 moves on by 20.
        advance = drawn.width / distanceFactor_;
        cell->setWidth(scale > 0 ? (drawn.width + 5) / scale : drawn.width + 5);
        if (layer == dimLayer_.get())
            cell->setColor(DIM_COLOR);
        else
            lit_.push_back(cell);
        layer->addChild(cell);
    }
    x += advance;
}

void DigitalText::SetNumber(double number, double speed) {
    count_.kill();
    count_ = StageTween::Count(*this, transitNumber, number, speed, [this] { showCount(); }, aliveToken());
}

void DigitalText::showCount() {
    std::string digits = std::to_string(NearestInt(transitNumber));
    // With three places, 7 becomes "007"; 1234 stays whole here and the loop below shows "123".
    if (static_cast<int>(digits.size()) < numOfDigit_) digits.insert(0, static_cast<std::size_t>(numOfDigit_) - digits.size(), '0');
    for (std::size_t i = 0; i < lit_.size(); ++i) lit_[i]->setText(digits.substr(i, 1));
}

std::string DigitalText::shownDigits() const {
    std::string shown;
    for (const auto& cell : lit_) shown += cell->text();
    return shown;
}

void DigitalText::Dispose() {
    // The count goes before the cells its steps write to.
    count_.kill();
    lit_.clear();
    Sprite::Dispose();
}

}  // namespace tavorin::utils
