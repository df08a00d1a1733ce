#pragma once

#include <string>

#include "interfaces/IVideoNavigation.hpp"
#include "interfaces/VideoTrigger.hpp"
#include "platform/core/Loop.hpp"
#include "platform/core/Subscriptions.hpp"
#include "platform/media/VideoImage.hpp"

namespace tavorin::interfaces {

// The home screen's background film, played into a texture of the display tree from a file
// of the application directory. It plays from the start at once, covers what lies behind it
// (no blending) and takes no touches. A loop jumps back TIME_MARGIN before its end; the
// player decodes across the jump, so it costs no stall. A file that cannot be played is
// logged and reported as CLOSE.
class VideoNavigation : public platform::media::VideoImage, public IVideoNavigation {
public:
    VideoNavigation(platform::core::Loop& loop, SDL_Renderer* renderer, std::string path);
    ~VideoNavigation() override;

    void SetLoop(double start, double end) override;
    void RemoveLoop() override;
    void Goto(double time) override;
    void AskTrigger(double time) override;
    void dispose() override { Dispose(); }
    void start() override;
    void pause() override;
    bool IsInLoop() const override { return isInLoop_; }
    platform::display::DisplayObject& displayObject() override { return *this; }

    const std::string& path() const { return path_; }
    void Dispose() override;

private:
    void onFrame();
    void onStatus(platform::core::Event& event);

    std::string path_;
    VideoTrigger trigger_;
    platform::core::Subscriptions playerEvents_;
    platform::core::ListenerId frameListener_ = 0;
    bool isInLoop_ = false;
    bool bufferFull_ = false;
};

}  // namespace tavorin::interfaces
