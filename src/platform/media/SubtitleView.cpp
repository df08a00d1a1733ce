/*
 * Draws the current subtitle in a text box laid over the video. While it follows a player, each
 * "enterFrame" event passes the player's time to showAt(), which asks the track for the text.
 */
#include "platform/media/SubtitleView.hpp"

#include "platform/media/VideoPlayer.hpp"

namespace tavorin::platform::media {

SubtitleView::SubtitleView(std::string fontName, float fontSize) {
    setTouchable(false);
    text_ = addChild(std::make_shared<display::HaloText>(std::move(fontName), fontSize));
    text_->setAlign(display::HAlign::Center, display::VAlign::Bottom);
    text_->setWordWrap(true);
}

void SubtitleView::setTrack(SubtitleTrack track) {
    track_ = std::move(track);
    // Cleared together with the visible text, since showAt() skips the update when the two are
    // taken to match.
    shown_.clear();
    text_->setText("");
}

void SubtitleView::setVideoRect(const display::Rectangle& rect) {
    setPosition(rect.x, rect.y);
    // A video 400 high gets a box 376 high, leaving 24 free at the bottom.
    text_->setBox(rect.width, rect.height * (1 - BOTTOM_MARGIN));
}

void SubtitleView::follow(std::shared_ptr<const VideoPlayer> player) {
    // Removing the old listener first keeps one update per frame. A null player stops the updates
    // and leaves the last text up.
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
    // The text object is touched only when the subtitle changes, not on every frame.
    if (text == shown_) return;
    shown_ = std::move(text);
    text_->setText(shown_);
}

void SubtitleView::Dispose() {
    player_.reset();
    frameListener_ = 0;
    display::Sprite::Dispose();
}

}  // namespace tavorin::platform::media
