#pragma once

#include <string>

#include "interfaces/IVideoNavigation.hpp"
#include "interfaces/VideoTrigger.hpp"
#include "platform/core/Timers.hpp"
#include "platform/display/Quad.hpp"

namespace tavorin::interfaces {

// The still picture that stands in for the background film where video does not work: a
// plain rectangle that answers every call at once, so the menus run without the film.
// RESIZE and OPEN come 0.1 s after it is made; each asked trigger fires at the first frame
// once armed, whatever the time; loops are only recorded and seeks do nothing.
class VideoNavigationImage : public platform::display::Quad, public IVideoNavigation {
public:
    static constexpr float WIDTH = 320;
    static constexpr float HEIGHT = 180;
    static constexpr std::uint32_t COLOR = 0x11424D;

    VideoNavigationImage(platform::core::Timers& timers, std::string path);
    ~VideoNavigationImage() override;

    void SetLoop(double, double) override { isInLoop_ = true; }
    void RemoveLoop() override { isInLoop_ = false; }
    void Goto(double) override {}
    void AskTrigger(double time) override { trigger_.Ask(time); }
    void dispose() override { Dispose(); }
    void start() override;
    void pause() override;
    bool IsInLoop() const override { return isInLoop_; }
    platform::display::DisplayObject& displayObject() override { return *this; }

    const std::string& path() const { return path_; }
    void Dispose() override;

private:
    void onFrame();

    platform::core::Timers& timers_;
    std::string path_;
    VideoTrigger trigger_;
    platform::core::TimerId opening_ = 0;
    platform::core::ListenerId frameListener_ = 0;
    bool isInLoop_ = false;
};

}  // namespace tavorin::interfaces
