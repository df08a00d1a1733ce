/*
 * Lays out a bar with items at the left and right edges and a title centred on the full width. The
 * setters only store values and invalidate; draw() does all measuring and placing. It first finds
 * the size the bar needs, commits it with saveMeasurements(), then positions everything from the
 * actual size, which explicit sizes or limits may have made different.
 */
#include "platform/ui/Header.hpp"

#include <algorithm>

#include "platform/ui/TextRenderer.hpp"

namespace tavorin::platform::ui {

namespace {

// The width a row of items takes with gaps between them, and its tallest item.
Size rowOf(const std::vector<std::shared_ptr<display::DisplayObject>>& items, float gap) {
    Size row;
    for (const auto& item : items) {
        const Size s = Control::sizeOf(*item);
        // The gap is added once the row has some width, so it falls between items: widths 40 and
        // 60 with gap 10 give 110.
        row.width += s.width + (row.width > 0 ? gap : 0);
        row.height = std::max(row.height, s.height);
    }
    return row;
}

}  // namespace

Header::Header() : title_(std::make_shared<TextRenderer>()) {
    title_->setDefaultAlign(display::HAlign::Center);
    // A change inside the title's format object reaches the header this way, since no setter of
    // the header runs for it.
    title_->setOnFormatChange([this] { invalidate(INVALID_STYLES); });
    addChild(title_);
}

const std::string& Header::title() const { return title_->text(); }

void Header::setTitle(std::string title) {
    if (title == title_->text()) return;
    title_->setText(std::move(title));
    invalidate(INVALID_DATA);
}

void Header::setFontStyles(TextFormatPtr format) {
    fontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void Header::setDisabledFontStyles(TextFormatPtr format) {
    disabledFontStyles_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void Header::setWordWrap(bool wrap) {
    title_->setWordWrap(wrap);
    invalidate(INVALID_STYLES);
}

void Header::setGap(float gap) {
    gap_ = gap;
    invalidate(INVALID_LAYOUT);
}

void Header::setTitleGap(float gap) {
    titleGap_ = gap;
    invalidate(INVALID_LAYOUT);
}

void Header::replaceItems(std::vector<std::shared_ptr<display::DisplayObject>>& slot,
                          std::vector<std::shared_ptr<display::DisplayObject>> items) {
    // The old items leave before the new ones join, so an item in both lists ends up as a child
    // again. One that has moved to another parent stays there.
    for (const auto& item : slot)
        if (item->parent() == this) removeChild(item.get());
    slot = std::move(items);
    for (const auto& item : slot) addChild(item);
    invalidate(INVALID_LAYOUT);
}

void Header::setLeftItems(std::vector<std::shared_ptr<display::DisplayObject>> items) { replaceItems(left_, std::move(items)); }

void Header::setRightItems(std::vector<std::shared_ptr<display::DisplayObject>> items) { replaceItems(right_, std::move(items)); }

// Index 0 keeps the skin behind the title and the items.
void Header::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) { replacePart(background_, std::move(skin), 0); }

void Header::draw() {
    const TextFormatPtr& format = !isEnabled() && disabledFontStyles_ ? disabledFontStyles_ : fontStyles_;
    if (title_->format() != format) title_->setFormat(format);
    const Size left = rowOf(left_, gap_), right = rowOf(right_, gap_);
    // The title is centred on the whole bar: the wider side keeps it off both edges alike.
    const float side = std::max(paddingLeft() + left.width + (left.width > 0 ? titleGap_ : 0),
                                paddingRight() + right.width + (right.width > 0 ? titleGap_ : 0));
    // With width 320, a left side of 75 and a right side of 10, side is 75 and the title gets 320
    // - 150 = 170. Sides wider than the bar leave 0, not a negative width.
    auto titleRoom = [side](float width) { return std::max(0.0f, width - 2 * side); };
    // Without an explicit width, the title may grow up to the maximum width, as the bar is sized
    // to fit it.
    const Size title = title_->text().empty()
                           ? Size{}
                           : title_->measure(needsWidth() ? maxWidth() : titleRoom(explicitWidth()));
    // Must come before the placing below, which reads the actual size set here.
    saveMeasurements(2 * side + title.width,
                     paddingTop() + std::max({title.height, left.height, right.height}) + paddingBottom());
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    // The height between the paddings, in which items and title are centred vertically.
    const float inner = actualHeight() - paddingTop() - paddingBottom();
    float x = paddingLeft();
    for (const auto& item : left_) {
        const Size s = Control::sizeOf(*item);
        item->setPosition(x, paddingTop() + (inner - s.height) / 2);
        x += s.width + gap_;
    }
    x = actualWidth() - paddingRight();
    // Placed from the right edge inwards, so the last item sits at the edge and the list still
    // reads left to right. With width 320, padding 10, gap 5 and item widths 40 and 30, the items
    // land at 235 and 280.
    for (auto it = right_.rbegin(); it != right_.rend(); ++it) {
        const Size s = sizeOf(**it);
        x -= s.width;
        (*it)->setPosition(x, paddingTop() + (inner - s.height) / 2);
        x -= gap_;
    }
    const float room = titleRoom(actualWidth());
    // Measured again because the actual width may leave another room than the first measurement
    // assumed, which can change how the text wraps.
    const Size shown = title_->text().empty() ? Size{} : title_->measure(room);
    // The title's box is only as wide as its text, and that box is what gets centred.
    title_->setWidth(std::min(room, shown.width));
    title_->setHeight(shown.height);
    title_->setPosition((actualWidth() - title_->width()) / 2, paddingTop() + (inner - shown.height) / 2);
}

void Header::Dispose() {
    // Lets go of the shared items and skin before the base class disposes.
    left_.clear();
    right_.clear();
    background_.reset();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
