/*
 * Lays a text field over a bone's box, or a given rectangle, and can run the number in it up or
 * down. The constructor settles the box and format, then hangs the field on the armature's display
 * if there is a bone. SetNumber reads its start back from the text itself, and each step of the
 * count writes the text again through showCount. Dispose ends the count and gives up the field;
 * SetNumber does nothing after it.
 */
#include "utils/BoneTitle.hpp"

#include <cstdlib>

#include "platform/animation/Armature.hpp"
#include "platform/animation/Bone.hpp"
#include "platform/core/Log.hpp"
#include "utils/IntegerConversion.hpp"
#include "utils/StageTween.hpp"
#include "utils/TitleText.hpp"

namespace tavorin::utils {

using platform::display::HAlign;
using platform::display::Rectangle;

namespace {

constexpr const char* kWhere = "utils/BoneTitle";

// The bone's box within its armature: what its display shows at the bone's scale.
std::optional<Rectangle> BoxOf(const platform::animation::Bone& bone) {
    const auto display = bone.display();
    if (!display) return std::nullopt;
    // Measured in the display's own space, so the bone's scale is not in it yet: 100 wide at
    // scaleX 0.5 gives 50.
    const Rectangle own = display->getBounds(display.get());
    const auto& g = bone.global();
    return Rectangle{g.x, g.y, own.width * g.scaleX, own.height * g.scaleY};
}

HAlign AlignOf(const platform::ui::TextFormat& format) {
    const auto align = format.align();
    return align == HAlign::Left || align == HAlign::Right ? *align : HAlign::Center;
}

// The number a counted text shows: its first "%" left out; the empty text is 0, and so is a
// text that does not read as a number.
double NumberIn(std::string text) {
    if (const auto percent = text.find('%'); percent != std::string::npos) text.erase(percent, 1);
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) return 0;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // Trailing blanks are allowed, other leftovers are not: "50% " reads as 50, "12 pts" as 0.
    return *end == '\0' ? value : 0;
}

}  // namespace

BoneTitle::BoneTitle(platform::animation::Bone* titleBone, std::string title,
                     const platform::ui::TextFormatPtr& textFormat, bool addShadow,
                     std::optional<platform::display::Rectangle> rect)
    : bone_(titleBone) {
    // The rectangle wins over the bone's box when both are given.
    std::optional<Rectangle> box = rect;
    if (!box && bone_ != nullptr) box = BoxOf(*bone_);
    if (!box) {
        platform::core::Log::trace(kWhere, bone_ == nullptr ? "a title without a rectangle needs a bone: '" + title + "'"
                                                            : "the bone '" + bone_->name() + "' shows nothing to lay '" +
                                                                  title + "' over");
        box = Rectangle{};
    }
    if (!textFormat) platform::core::Log::trace(kWhere, "no text format for '" + title + "': the theme is not built");
    const platform::ui::TextFormat fallback("", 12, 0xFFFFFF);
    const platform::ui::TextFormat& format = textFormat ? *textFormat : fallback;
    // The title is moved away here, so the log lines that quote it come first.
    text_ = std::make_shared<TitleText>(box->width, box->height, std::move(title), format.font(), format.size(),
                                        format.color());
    text_->setPosition(box->x, box->y);
    text_->setAutoScale(true);
    text_->setHAlign(AlignOf(format));
    text_->setVAlign(platform::display::VAlign::Center);
    text_->setTouchable(false);
    text_->setShadow(addShadow);
    if (bone_ != nullptr) bone_->armature().display()->addChild(text_);
}

BoneTitle::~BoneTitle() { Dispose(); }

void BoneTitle::SetNumber(double number, double speed) {
    if (!text_) return;
    count_.kill();
    // Noted before the count rewrites the text: "50%" sets the flag and starts at 50, and
    // showCount puts the sign back.
    percent_ = text_->text().find('%') != std::string::npos;
    transitNumber = NumberIn(text_->text());
    count_ = StageTween::Count(*text_, transitNumber, number, speed, [this] { showCount(); }, alive_);
}

void BoneTitle::showCount() {
    text_->setText(std::to_string(NearestInt(transitNumber)) + (percent_ ? "%" : ""));
}

void BoneTitle::Dispose() {
    // Killed first, since a further step would call showCount on a field that is gone.
    count_.kill();
    alive_.reset();
    bone_ = nullptr;
    if (!text_) return;
    text_->removeFromParent();
    text_->Dispose();
    text_.reset();
}

}  // namespace tavorin::utils
