/*
 * Runs a single-line text box: a TextEditBuffer holds text, caret and selection, and display parts
 * inside a clipped sprite show them. Keys, typed text and touches change the buffer, then edited
 * or caretMoved restarts the blink and invalidates; draw turns the buffer into positions and a
 * horizontal scroll. indexAt reads the offsets the last draw left, so a new touch validates before
 * it is mapped to an index. Focus is requested from the stage's focus manager, while focusIn and
 * focusOut change the box's own state.
 */
#include "platform/ui/TextInput.hpp"

#include <algorithm>
#include <cmath>

#include "platform/device/KeyCodes.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/Utf8.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/TextRenderer.hpp"

namespace tavorin::platform::ui {

namespace {

using device::KeyCodes;

// blink_ runs from zero to twice this: the caret shows in the first half and hides in the second.
constexpr core::Duration kBlinkHalfPeriod = core::Milliseconds(500);
constexpr float kSelectionAlpha = 0.35f;

// Keys that a player typing into the box means for the box, not for the screen behind it.
bool isTypingKey(std::uint32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == KeyCodes::SPACE;
}

}  // namespace

TextInput::TextInput()
    : clip_(std::make_shared<display::Sprite>()),
      selection_(std::make_shared<display::Quad>(1, 1)),
      text_(std::make_shared<TextRenderer>()),
      prompt_(std::make_shared<TextRenderer>()),
      caret_(std::make_shared<display::Quad>(1, 1)) {
    clip_->setTouchable(false);
    // The order of adding is the drawing order: the selection lies behind the glyphs and the caret
    // in front.
    clip_->addChild(selection_);
    clip_->addChild(prompt_);
    clip_->addChild(text_);
    clip_->addChild(caret_);
    addChild(clip_);
    selection_->setVisible(false);
    caret_->setVisible(false);
    text_->setOnFormatChange([this] { invalidate(INVALID_STYLES); });
    prompt_->setOnFormatChange([this] { invalidate(INVALID_STYLES); });
    onTouches([this](const display::TouchEvent& e) { onTouch(e); });
    addEventListener("enterFrame", [this](core::Event& e) {
        if (const auto* elapsed = e.dataAs<core::Duration>()) onFrame(*elapsed);
    }, this);
    // A box off the stage may find no services; clearFocus then ends the focus by itself.
    addEventListener("removedFromStage", [this](core::Event&) { clearFocus(); }, this);
}

void TextInput::setText(const std::string& utf8) {
    // Setting the text already there leaves caret and selection alone and dispatches no CHANGE;
    // different text puts the caret at its end.
    if (utf8 == buffer_.utf8()) return;
    buffer_.setUtf8(utf8);
    edited();
}

const std::string& TextInput::prompt() const { return prompt_->text(); }

void TextInput::setPrompt(std::string prompt) {
    prompt_->setText(std::move(prompt));
    invalidate(INVALID_DATA);
}

void TextInput::setEditable(bool editable) {
    editable_ = editable;
    if (!editable) clearFocus();
    invalidate(INVALID_STATE);
}

void TextInput::setTextEditorFontStyles(TextFormatPtr format) {
    editorFormat_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void TextInput::setPromptFontStyles(TextFormatPtr format) {
    promptFormat_ = std::move(format);
    invalidate(INVALID_STYLES);
}

void TextInput::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) { replacePart(background_, std::move(skin), 0); }

// The icon goes right above the background if there is one, otherwise to the bottom, so it stays
// below the clip either way.
void TextInput::setIcon(std::shared_ptr<display::DisplayObject> icon) { replacePart(icon_, std::move(icon), background_ ? 1 : 0); }

void TextInput::setGap(float gap) {
    gap_ = gap;
    invalidate(INVALID_LAYOUT);
}

void TextInput::setFocus() {
    if (StageServices* services = StageServices::forObject(*this)) services->focus().setFocus(this);
}

// When the manager still holds this box, the focus is released there so that both sides agree;
// otherwise focusOut runs directly.
void TextInput::clearFocus() {
    if (!focused_) return;
    StageServices* services = StageServices::forObject(*this);
    if (services != nullptr && services->focus().focus() == this)
        services->focus().setFocus(nullptr);
    else
        focusOut();
}

void TextInput::focusIn() {
    focused_ = true;
    blink_ = core::Duration::zero();
    invalidate(INVALID_STATE);
    dispatchEventWith(FOCUS_IN);
}

// The guard makes a repeated call do nothing, so one loss of focus gives one FOCUS_OUT. Resetting
// touchId_ also ends a drag under way.
void TextInput::focusOut() {
    if (!focused_) return;
    focused_ = false;
    touchId_ = -1;
    invalidate(INVALID_STATE);
    dispatchEventWith(FOCUS_OUT);
}

void TextInput::setEnabled(bool enabled) {
    if (!enabled) clearFocus();
    Control::setEnabled(enabled);
}

void TextInput::selectRange(int anchor, int caret) {
    // The first call puts anchor and caret together, the second moves the caret alone. The ends
    // may come in either order: (5, 2) selects 2 to 5 with the caret at 2.
    buffer_.setCaret(anchor);
    buffer_.setCaret(caret, true);
    caretMoved();
}

// Changes by code and by the player both end here, so CHANGE does not tell them apart.
void TextInput::edited() {
    blink_ = core::Duration::zero();
    invalidate(INVALID_DATA);
    dispatchEventWith(CHANGE);
}

void TextInput::caretMoved() {
    blink_ = core::Duration::zero();
    invalidate(INVALID_SELECTED);
}

bool TextInput::keyDown(std::uint32_t keyCode, bool shift, bool ctrl) {
    if (!editable_ || !isEnabled()) return false;
    switch (keyCode) {
        case KeyCodes::LEFT: buffer_.moveLeft(shift); break;
        case KeyCodes::RIGHT: buffer_.moveRight(shift); break;
        case KeyCodes::HOME: buffer_.moveHome(shift); break;
        case KeyCodes::END: buffer_.moveEnd(shift); break;
        case KeyCodes::BACKSPACE:
            // The key counts as used even when nothing was deleted, so Backspace in an empty box
            // does not reach the screen.
            if (buffer_.backspace()) edited();
            return true;
        case KeyCodes::DELETE:
            if (buffer_.deleteForward()) edited();
            return true;
        case KeyCodes::ENTER: dispatchEventWith(ENTER); return true;
        default:
            if (ctrl && keyCode == 'A') {
                buffer_.selectAll();
                break;
            }
            // A typing key is claimed here but inserts nothing; its character arrives through
            // textInput. Other Ctrl combinations are left to the screen.
            return !ctrl && isTypingKey(keyCode);
    }
    caretMoved();
    return true;
}

bool TextInput::canDraw(char32_t c) const {
    // Control characters are refused whatever the font, which keeps line breaks and tabs out of
    // the single line.
    if (c < 0x20 || c == 0x7F) return false;
    const auto font = editorFormat_ ? display::FontRegistry::get(editorFormat_->font()) : nullptr;
    // Without a font nothing can be checked: the text is the player's, keep it.
    return !font || font->glyph(c) != nullptr;
}

void TextInput::textInput(const std::string& utf8) {
    if (!editable_ || !isEnabled()) return;
    std::u32string accepted, refused;
    for (char32_t c : display::Utf8::decode(utf8)) (canDraw(c) ? accepted : refused) += c;
    const int taken = buffer_.insert(accepted);
    // What passed the font check but found no room joins the refused text, after the characters
    // that cannot be drawn. With a limit of 5 and "abc" stored, typing "defg" takes "de" and
    // refuses "fg".
    refused += accepted.substr(static_cast<std::size_t>(taken));
    if (taken > 0) edited();
    if (!refused.empty()) dispatchEventWith(REFUSED, false, TextEditBuffer::toUtf8(refused));
}

// Gives one x more than there are code points, from the text's left edge: entry i is where the
// caret stands before code point i. With advances 10 and 12, kerning -1 and scale 0.5 the result
// is 0, 5, 10.5.
std::vector<float> TextInput::boundaries() const {
    const auto& text = buffer_.text();
    std::vector<float> at{0};
    const auto font = editorFormat_ ? display::FontRegistry::get(editorFormat_->font()) : nullptr;
    if (!font || font->size() <= 0) {
        // Without a usable font every boundary is 0, but the count still holds, so draw can index
        // by caret and selection.
        at.resize(text.size() + 1, 0);
        return at;
    }
    // The same pen walk as the text layout: kerning before a glyph, then its advance.
    const float scale = editorFormat_->size() / font->size();
    float pen = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        const display::BitmapChar* glyph = font->glyph(c);
        // A code point without a glyph repeats the last boundary and leaves previous alone, so
        // kerning joins its neighbours.
        if (glyph != nullptr) {
            if (previous != 0) pen += font->kerning(previous, c);
            pen += glyph->xAdvance;
            previous = c;
        }
        at.push_back(pen * scale);
    }
    return at;
}

int TextInput::indexAt(float localX) const {
    // Undoes the offsets draw applied: with areaLeft_ 10, textLeft_ 0 and scrollX_ 30, a touch at
    // 50 lies at 70 in the text.
    const float x = localX - areaLeft_ - textLeft_ + scrollX_;
    const auto at = boundaries();
    int best = 0;
    // The nearest boundary wins; on a tie the strict comparison keeps the left one.
    for (int i = 1; i < static_cast<int>(at.size()); ++i)
        if (std::fabs(at[static_cast<std::size_t>(i)] - x) < std::fabs(at[static_cast<std::size_t>(best)] - x)) best = i;
    return best;
}

// The caret's x is relative to the clip, so the clip's own x is added to get the control's
// coordinates.
float TextInput::caretX() const { return caret_->x() + clip_->x(); }

bool TextInput::caretVisible() const { return caret_->visible(); }

void TextInput::draw() {
    // Compares the records, not their values; a value changed inside a held record comes in
    // through setOnFormatChange.
    if (text_->format() != editorFormat_) text_->setFormat(editorFormat_);
    const TextFormatPtr& promptFormat = promptFormat_ ? promptFormat_ : editorFormat_;
    if (prompt_->format() != promptFormat) prompt_->setFormat(promptFormat);
    // The box aligns the text itself (so it can scroll it); the field draws from its left.
    text_->setHAlign(display::HAlign::Left);
    prompt_->setHAlign(display::HAlign::Left);
    text_->setText(buffer_.utf8());
    const Size typed = text_->measure(), hint = prompt_->text().empty() ? Size{} : prompt_->measure();
    // The taller of the two lines is used, so the height does not jump when typed text replaces
    // the prompt.
    const float lineHeight = std::max(text_->lineHeight(), prompt_->lineHeight());
    const Size icon = icon_ ? Control::sizeOf(*icon_) : Size{};
    const float iconShare = icon_ ? icon.width + gap_ : 0;
    saveMeasurements(paddingLeft() + iconShare + std::max(typed.width, hint.width) + paddingRight(),
                     paddingTop() + std::max(lineHeight, icon.height) + paddingBottom());
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    const float areaHeight = std::max(0.0f, actualHeight() - paddingTop() - paddingBottom());
    if (icon_) icon_->setPosition(paddingLeft(), paddingTop() + (areaHeight - icon.height) / 2);
    areaLeft_ = paddingLeft() + iconShare;
    const float areaWidth = std::max(0.0f, actualWidth() - areaLeft_ - paddingRight());
    clip_->setPosition(areaLeft_, paddingTop());
    clip_->setClipRect(display::Rectangle{0, 0, areaWidth, areaHeight});

    auto leftFor = [areaWidth](const TextFormatPtr& format, float width) {
        const auto align = format ? format->align().value_or(display::HAlign::Left) : display::HAlign::Left;
        // Text that fills the area starts at the left whatever its alignment, and scrolling takes
        // over. In an area of 100, a width of 60 gives 20 for centre and 40 for right.
        if (width >= areaWidth || align == display::HAlign::Left) return 0.0f;
        return align == display::HAlign::Center ? (areaWidth - width) / 2 : areaWidth - width;
    };
    const float caretWidth = std::max(1.0f, lineHeight / 16);
    const auto at = boundaries();
    textLeft_ = leftFor(editorFormat_, typed.width);
    // Keep the caret in view when the text is longer than the box.
    const float caretAt = at[static_cast<std::size_t>(buffer_.caret())];
    // The caret's width is counted too, so a caret after the last glyph is not clipped.
    if (typed.width + caretWidth <= areaWidth) {
        scrollX_ = 0;
    } else {
        // Scrolls just far enough to show the caret: area 100, caret width 2, caret at 150 and
        // scroll 0 give 52. The second clamp takes back empty space after a deletion: with the
        // text now 120 wide and the caret at its end, 52 becomes 22.
        scrollX_ = std::clamp(scrollX_, caretAt + caretWidth - areaWidth, caretAt);
        scrollX_ = std::clamp(scrollX_, 0.0f, typed.width + caretWidth - areaWidth);
    }
    const float lineTop = (areaHeight - lineHeight) / 2;
    text_->setWidth(typed.width + 1);
    text_->setHeight(lineHeight);
    text_->setPosition(textLeft_ - scrollX_, lineTop);
    prompt_->setVisible(buffer_.text().empty());
    prompt_->setWidth(hint.width + 1);
    prompt_->setHeight(lineHeight);
    prompt_->setPosition(leftFor(promptFormat, hint.width), lineTop);

    const std::uint32_t ink = editorFormat_ ? editorFormat_->color() : 0xFFFFFF;
    // The buffer keeps its selection when the focus goes; only the marking is hidden.
    selection_->setVisible(focused_ && buffer_.hasSelection());
    if (buffer_.hasSelection()) {
        const float from = at[static_cast<std::size_t>(buffer_.selectionBegin())];
        const float to = at[static_cast<std::size_t>(buffer_.selectionEnd())];
        selection_->setSize(to - from, lineHeight);
        selection_->setPosition(textLeft_ - scrollX_ + from, lineTop);
        selection_->setColor(ink);
        selection_->setAlpha(kSelectionAlpha);
    }
    caret_->setSize(caretWidth, lineHeight);
    caret_->setColor(ink);
    caret_->setPosition(textLeft_ - scrollX_ + caretAt, lineTop);
    caret_->setVisible(focused_ && editable_ && blink_ < kBlinkHalfPeriod);
}

void TextInput::onFrame(core::Duration elapsed) {
    if (!focused_) return;
    // The remainder is kept, so a long frame does not shift the rhythm: 900 ms plus 200 ms becomes
    // 100 ms, and the caret shows. Visibility is set directly, without invalidating the layout on
    // each frame.
    blink_ = (blink_ + elapsed) % (2 * kBlinkHalfPeriod);
    caret_->setVisible(editable_ && blink_ < kBlinkHalfPeriod);
}

void TextInput::onTouch(const display::TouchEvent& event) {
    if (!isEnabled() || !editable_) return;
    // A negative touchId_ means no finger is followed; while one is, other touches are ignored.
    if (touchId_ < 0) {
        const display::Touch* began = event.getTouch(*this, display::TouchPhase::Began);
        if (began == nullptr) return;
        touchId_ = began->id;
        setFocus();
        // Brings the offsets up to date before indexAt reads them; otherwise a touch after a text
        // change could land on the wrong letter.
        validate();
        buffer_.setCaret(indexAt(globalToLocal({began->globalX, began->globalY}).x));
        caretMoved();
        return;
    }
    const display::Touch* it = touchWithId(event, touchId_);
    if (it == nullptr) return;
    // Extending keeps the anchor where the touch began, so dragging selects.
    buffer_.setCaret(indexAt(globalToLocal({it->globalX, it->globalY}).x), true);
    caretMoved();
    // The last position is applied before the finger is let go, so the selection ends where it was
    // lifted.
    if (it->phase == display::TouchPhase::Ended) touchId_ = -1;
}

void TextInput::Dispose() {
    // Focus goes first, while the parts are still in place, because focusOut invalidates and its
    // listeners may read the box.
    clearFocus();
    background_.reset();
    icon_.reset();
    Control::Dispose();
}

}  // namespace tavorin::platform::ui
