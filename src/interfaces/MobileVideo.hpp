#pragma once

#include <memory>
#include <string>

#include "platform/animation/Juggler.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Loop.hpp"
#include "platform/core/Subscriptions.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/media/VideoInfo.hpp"

namespace tavorin::platform::device {
class NativeStage;
}
namespace tavorin::platform::display {
class HaloText;
}
namespace tavorin::platform::media {
class SoundSystem;
class SubtitleView;
class VideoImage;
class VideoPlayer;
}  // namespace tavorin::platform::media

namespace tavorin::interfaces {

// What the trailer takes from the player's language and from the theme.
struct MobileVideoTexts {
    std::string lang = "en";  // the subtitles are "assets/videos/" + lang + ".srt"
    std::string tapToSkip;    // the text of "Trailer.TapToSkip"
    double teskScale = 1;     // the theme's text scale
};

// Plays one video full screen on the native stage's overlay, in front of the display tree,
// with subtitles in the player's language and a short hint that a tap skips it. It ends
// itself by dispatching VIDEO_FINISH (no payload) when the file ends, on a tap anywhere, on
// the back key, and when the file cannot be played, so whoever waits for it never waits in
// vain. Each ending dispatches again if it happens again; the listener acts on the first.
//
// Where the native stage has a video plane (an accelerated renderer) the video is fitted to
// the screen, centred; otherwise it plays unscaled in a 640 x 480 box at y 240. Taps and the
// back key count only once the file has told its size.
class MobileVideo : public platform::core::EventDispatcher {
public:
    static inline const std::string VIDEO_FINISH = "video_finish";

    static constexpr const char* SUBTITLE_FONT = "BM_Roboto";
    static constexpr const char* TAP_HINT_FONT = "BM_Prototype";
    // Subtitle size as a share of the video's height.
    static constexpr float SUBTITLE_SHARE = 0.055f;
    // The hint's size before the theme's text scale, and its distance below the video's top.
    static constexpr float TAP_HINT_SIZE = 30;
    static constexpr float TAP_HINT_TOP = 10;
    static constexpr platform::core::Duration TAP_HINT_HOLD = platform::core::Milliseconds(2000);
    static constexpr platform::core::Duration TAP_HINT_FADE = platform::core::Milliseconds(2000);
    // Where a video without a plane plays, and where a plane starts before the file tells its size.
    static constexpr platform::display::Rectangle FIRST_VIEWPORT{0, 240, 640, 480};

    // The stage must be attached to the runtime's loop and renderer; `sound`, when given,
    // plays the video's sound track and must outlive the player.
    MobileVideo(platform::device::NativeStage& stage, MobileVideoTexts texts, bool showTapMessage = true,
                platform::media::SoundSystem* sound = nullptr);
    ~MobileVideo() override;
    MobileVideo(const MobileVideo&) = delete;
    MobileVideo& operator=(const MobileVideo&) = delete;

    // Plays a file of the application directory from its start.
    void playVideo(const std::string& url);
    void Dispose();

    bool hasVideoPlane() const { return hasPlane_; }
    // Where the video shows, in the native stage's pixels.
    const platform::display::Rectangle& viewport() const { return viewport_; }
    // What shows over the video (null until the file has told its size, and after Dispose).
    const platform::media::SubtitleView* subtitles() const { return subtitles_.get(); }
    const platform::display::HaloText* tapHint() const { return tapHint_.get(); }
    platform::media::VideoPlayer* player() const { return player_.get(); }

private:
    void onMetaData(const platform::media::VideoInfo& info);
    void onStatus(platform::core::Event& event);
    void onKeyDown(platform::core::Event& event);
    void onFrame();
    void placeVideo();
    void showSubtitles();
    void showTapHint();
    void finish() { dispatchEventWith(VIDEO_FINISH); }

    platform::device::NativeStage* stage_;
    MobileVideoTexts texts_;
    bool showTapMessage_;
    bool hasPlane_ = false;
    platform::display::Rectangle viewport_ = FIRST_VIEWPORT;
    platform::core::Loop* loop_ = nullptr;
    platform::core::StepId frameStep_ = 0;
    std::shared_ptr<platform::media::VideoPlayer> player_;
    std::shared_ptr<platform::media::VideoImage> video_;
    std::shared_ptr<platform::media::SubtitleView> subtitles_;
    std::shared_ptr<platform::display::HaloText> tapHint_;
    std::unique_ptr<platform::animation::Juggler> juggler_;
    platform::core::Subscriptions playerEvents_;
    platform::core::Subscriptions endings_;
};

}  // namespace tavorin::interfaces
