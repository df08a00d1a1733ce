/*
 * Shows a string through a child text renderer that holds the text itself, while the label holds
 * the formats and the wrap flag. Setters store or forward a value and invalidate; draw then picks
 * the format, measures the text and hands the renderer the label's final size.
 */
#include "platform/ui/Label.hpp"

#include <limits>

#include "platform/ui/TextRenderer.hpp"

namespace tavorin::platform::ui {

Label::Label(std::string text) : text_(std::make_shared<TextRenderer>(std::move(text))) {
    setHitsOwnArea(false);
    text_->setOnFormatChange([this] { invalidate(INVALID_STYLES); });
    addChild(text_);
}

const std::string& Label::text() const { return text_->text(); }

void Label::setText(std::string text) {
    if (text == text_->text()) return;
    text_->setText(std::move(text));
    invalidate(INVALID_DATA);
}

void Label::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    invalidate(INVALID_STYLES);
}

void Label::setFontStyles(TextFormatPtr format) {
    fontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void Label::setDisabledFontStyles(TextFormatPtr format) {
    disabledFontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void Label::draw() {
    const TextFormatPtr& wanted = !isEnabled() && disabledFontStyles_ ? disabledFontStyles_ : fontStyles_;
    if (text_->format() != wanted) text_->setFormat(wanted);
    text_->setWordWrap(wordWrap_);
    // The limit only matters when wrapping: with an explicit width of 200 the text breaks at 200,
    // with none it breaks at maxWidth. Without wrapping the text is measured as one unbounded
    // line.
    float limit = needsWidth() ? maxWidth() : explicitWidth();
    if (!wordWrap_) limit = std::numeric_limits<float>::infinity();
    const Size needed = text_->measure(limit);
    saveMeasurements(needed.width, needed.height);
    text_->setWidth(actualWidth());
    text_->setHeight(actualHeight());
}

}  // namespace tavorin::platform::ui
