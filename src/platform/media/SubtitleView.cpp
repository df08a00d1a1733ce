#include "platform/media/SubtitleView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/media/VideoPlayer.hpp"

namespace tavorin::platform::media {

namespace {
constexpr int HALO_COPIES = 8;
// The halo's reach, as a share of the font size.
constexpr float HALO_REACH = 0.08f;
}  // namespace

SubtitleView::SubtitleView(std::string fontName, float fontSize) : fontName_(std::move(fontName)), fontSize_(fontSize) {
    setTouchable(false);
    for (int i = 0; i < HALO_COPIES; ++i) halo_.push_back(addChild(makeField(0x000000)));
    text_ = addChild(makeField(0xFFFFFF));
}

std::shared_ptr<display::TextField> SubtitleView::makeField(std::uint32_t color) {
    auto field = std::make_shared<display::TextField>(0, 0, "", fontName_, fontSize_, color);
    field->setHAlign(display::HAlign::Center);
    field->setVAlign(display::VAlign::Bottom);
    field->setWordWrap(true);
    field->setTouchable(false);
    return field;
}

void SubtitleView::setTrack(SubtitleTrack track) {
    track_ = std::move(track);
    shown_.clear();
    for (auto& field : halo_) field->setText("");
    text_->setText("");
}

void SubtitleView::setVideoRect(const display::Rectangle& rect) {
    setPosition(rect.x, rect.y);
    const float height = rect.height * (1 - BOTTOM_MARGIN);
    const float reach = std::max(1.0f, fontSize_ * HALO_REACH);
    for (int i = 0; i < HALO_COPIES; ++i) {
        const double angle = 2 * M_PI * i / HALO_COPIES;
        halo_[i]->setPosition(reach * static_cast<float>(std::cos(angle)), reach * static_cast<float>(std::sin(angle)));
    }
    for (auto& field : children()) {
        auto* text = static_cast<display::TextField*>(field.get());
        text->setWidth(rect.width);
        text->setHeight(height);
    }
}

void SubtitleView::follow(std::shared_ptr<const VideoPlayer> player) {
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
    player_ = std::move(player);
    if (!player_) return;
    frameListener_ = addEventListener("enterFrame", [this](core::Event&) {
        if (player_) showAt(core::Seconds(player_->time()));
    });
}

void SubtitleView::showAt(core::Duration time) {
    std::string text = track_.textAt(time);
    if (text == shown_) return;
    shown_ = std::move(text);
    for (auto& field : halo_) field->setText(shown_);
    text_->setText(shown_);
}

void SubtitleView::Dispose() {
    player_.reset();
    frameListener_ = 0;
    display::Sprite::Dispose();
}

}  // namespace tavorin::platform::media
