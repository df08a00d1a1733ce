/*
 * Plays a video on the native stage's overlay, with subtitles and an optional tap hint. playVideo
 * opens the file; the player's metadata event then sizes the picture, puts up the subtitles and
 * starts listening for a tap or the back key. Those two, the end of the file and a failure to open
 * all lead to finish(). A step on the stage's loop refreshes picture and subtitles, and Dispose
 * detaches the player, stage and frame callbacks before it drops the picture and the player.
 */
#include "interfaces/MobileVideo.hpp"

#include <algorithm>

#include "platform/animation/DisplayProperty.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/AppDirectory.hpp"
#include "platform/device/KeyCodes.hpp"
#include "platform/device/KeyboardEvent.hpp"
#include "platform/device/NativeStage.hpp"
#include "platform/display/HaloText.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/media/SubtitleTrack.hpp"
#include "platform/media/SubtitleView.hpp"
#include "platform/media/VideoImage.hpp"
#include "platform/media/VideoPlayer.hpp"
#include "platform/media/VideoStatus.hpp"

namespace tavorin::interfaces {

using platform::core::Event;
using platform::core::Log;
using platform::media::VideoPlayer;

MobileVideo::MobileVideo(platform::device::NativeStage& stage, MobileVideoTexts texts, bool showTapMessage,
                         platform::media::SoundSystem* sound)
    : stage_(&stage), texts_(std::move(texts)), showTapMessage_(showTapMessage), loop_(stage.loop()) {
    // Without a loop player_ stays null, the state that playVideo and Dispose test for.
    if (loop_ == nullptr) {
        Log::trace("interfaces/MobileVideo.cpp MobileVideo", "the native stage runs on no loop: nothing can play");
        return;
    }
    hasPlane_ = stage.videoPlanes() > 0;
    juggler_ = std::make_unique<platform::animation::Juggler>(*loop_);
    player_ = std::make_shared<VideoPlayer>(*loop_, sound);
    playerEvents_.listen(*player_, VideoPlayer::METADATA, [this](Event& e) {
        if (const auto* info = e.dataAs<platform::media::VideoInfo>()) onMetaData(*info);
    });
    playerEvents_.listen(*player_, VideoPlayer::STATUS, [this](Event& e) { onStatus(e); });
    video_ = stage.overlay().addChild(std::make_shared<platform::media::VideoImage>(player_, stage.renderer()));
    video_->setTouchable(false);
    video_->addEventListener(platform::media::VideoImage::RESIZE, [this](Event&) { placeVideo(); });
    placeVideo();
    // The overlay is off the display tree and gets no frame events: the player's pictures and
    // the subtitles are brought up to date here, after the player's own step.
    frameStep_ = loop_->addStep(platform::core::FramePhase::Frame, [this](platform::core::Duration) { onFrame(); });
}

MobileVideo::~MobileVideo() { Dispose(); }

void MobileVideo::playVideo(const std::string& url) {
    if (!player_) {
        Log::trace("interfaces/MobileVideo.cpp playVideo", "no player for " + url + ": the video ends at once");
        finish();
        return;
    }
    if (player_->open(platform::device::AppDirectory::resolve(url).string())) player_->play();
}

void MobileVideo::onMetaData(const platform::media::VideoInfo& info) {
    // Without a video plane, or with an unknown size, viewport_ keeps the rectangle it had.
    if (hasPlane_ && info.width > 0 && info.height > 0) {
        const auto width = static_cast<float>(stage_->stageWidth()), height = static_cast<float>(stage_->stageHeight());
        // The smaller ratio fits the whole picture inside the stage with its proportions kept:
        // 1600 x 1000 on a 2000 x 1000 stage gives s = 1 and a left edge of 200.
        const float s = std::min(width / static_cast<float>(info.width), height / static_cast<float>(info.height));
        const float w = static_cast<float>(info.width) * s, h = static_cast<float>(info.height) * s;
        viewport_ = {width / 2 - w / 2, height / 2 - h / 2, w, h};
        placeVideo();
    }
    // Needs viewport_ settled above, as it sets both the font height and the rectangle of the
    // subtitles.
    showSubtitles();
    // Should metadata arrive again, clearing first keeps one tap from calling finish() twice.
    // Until it first arrives, neither tap nor back key ends the video.
    endings_.clear();
    endings_.listen(*stage_, platform::device::NativeStage::CLICK, [this](Event&) { finish(); });
    endings_.listen(*stage_, platform::device::KeyboardEvent::KEY_DOWN, [this](Event& e) { onKeyDown(e); });
    if (showTapMessage_ && !tapHint_) showTapHint();
}

void MobileVideo::onStatus(Event& event) {
    const auto* status = event.dataAs<platform::media::VideoStatus>();
    if (status == nullptr) return;
    if (*status == platform::media::VideoStatus::CannotOpen) {
        Log::trace("interfaces/MobileVideo.cpp onStatus", "the video cannot be played: it ends at once");
        finish();
    } else if (*status == platform::media::VideoStatus::EndOfFile) {
        finish();
    }
}

void MobileVideo::onKeyDown(Event& event) {
    const auto* key = dynamic_cast<const platform::device::KeyboardEvent*>(&event);
    // Other keys pass on untouched to the remaining listeners.
    if (key == nullptr || key->keyCode() != platform::device::KeyCodes::BACK) return;
    // The back key ends the video and never the app.
    event.preventDefault();
    event.stopImmediatePropagation();
    finish();
}

void MobileVideo::onFrame() {
    video_->refresh();
    // The subtitle is chosen by the player's time rather than by counted frames, so a skipped
    // frame causes no drift.
    if (subtitles_) subtitles_->showAt(platform::core::Seconds(player_->time()));
}

void MobileVideo::placeVideo() {
    video_->setPosition(viewport_.x, viewport_.y);
    video_->setSize(viewport_.width, viewport_.height);
}

void MobileVideo::showSubtitles() {
    // The view is built for one viewport height, so each call replaces the old one rather than
    // stacking a second on the overlay.
    if (subtitles_) subtitles_->removeFromParent(true);
    subtitles_ = std::make_shared<platform::media::SubtitleView>(SUBTITLE_FONT, viewport_.height * SUBTITLE_SHARE);
    subtitles_->setTrack(platform::media::SubtitleTrack::load(
        platform::device::AppDirectory::resolve("assets/videos/" + texts_.lang + ".srt").string()));
    subtitles_->setVideoRect(viewport_);
    stage_->overlay().addChild(subtitles_);
}

void MobileVideo::showTapHint() {
    const auto size = static_cast<float>(TAP_HINT_SIZE * texts_.teskScale);
    tapHint_ = std::make_shared<platform::display::HaloText>(TAP_HINT_FONT, size);
    tapHint_->setWordWrap(false);
    tapHint_->setAlign(platform::display::HAlign::Center, platform::display::VAlign::Top);
    tapHint_->setBox(static_cast<float>(stage_->stageWidth()), size * 2);
    tapHint_->setText(texts_.tapToSkip);
    // The offset is taken from the picture's top edge, not the stage's.
    tapHint_->setPosition(0, viewport_.y + TAP_HINT_TOP);
    stage_->overlay().addChild(tapHint_);
    using platform::animation::DisplayProperty;
    // The hint waits for TAP_HINT_HOLD, then fades over TAP_HINT_FADE. Nothing here removes it
    // afterwards: tapHint_ stays set until Dispose, which keeps a later metadata event from
    // showing it again.
    juggler_->add(DisplayProperty::tween(*tapHint_, TAP_HINT_FADE)
                      .to(DisplayProperty::alpha(*tapHint_), 0)
                      .delay(TAP_HINT_HOLD));
}

void MobileVideo::Dispose() {
    if (player_) player_->pause();
    endings_.clear();
    playerEvents_.clear();
    if (juggler_) juggler_->Dispose();
    if (tapHint_) tapHint_->removeFromParent(true);
    tapHint_.reset();
    if (subtitles_) subtitles_->removeFromParent(true);
    subtitles_.reset();
    // onFrame uses video_ and player_ unchecked, so its step must be gone before either is reset.
    // An id of 0 is read as no step to remove.
    if (loop_ != nullptr && frameStep_ != 0) loop_->removeStep(frameStep_);
    frameStep_ = 0;
    if (video_) video_->removeFromParent(true);
    video_.reset();
    if (player_) player_->Dispose();
    player_.reset();
    stage_ = nullptr;
}

}  // namespace tavorin::interfaces
