#pragma once

#include <memory>
#include <string>

#include "platform/display/HaloText.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/media/SubtitleTrack.hpp"

namespace tavorin::platform::media {

class VideoPlayer;

// Shows the subtitle of the moment over a playing video: white text, centred, wrapping
// within the video's width and sitting near its bottom, with a black halo around every glyph,
// so it reads over any picture.
class SubtitleView : public display::Sprite {
public:
    SubtitleView(std::string fontName, float fontSize);

    void setTrack(SubtitleTrack track);
    const SubtitleTrack& track() const { return track_; }
    // The video's rectangle, in this view's parent space.
    void setVideoRect(const display::Rectangle& rect);
    // Every frame on the stage ("enterFrame"), shows the cue at the player's time.
    void follow(std::shared_ptr<const VideoPlayer> player);
    void showAt(core::Duration time);
    const std::string& text() const { return shown_; }
    void Dispose() override;

    // Share of the video's height between the text and the video's bottom edge.
    static constexpr float BOTTOM_MARGIN = 0.06f;

private:
    SubtitleTrack track_;
    std::shared_ptr<display::HaloText> text_;
    std::shared_ptr<const VideoPlayer> player_;
    core::ListenerId frameListener_ = 0;
    std::string shown_;
};

}  // namespace tavorin::platform::media
