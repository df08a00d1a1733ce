#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Loop.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "platform/core/RealTimeSource.hpp"
#include "platform/device/InputMapper.hpp"
#include "platform/device/NativeApplication.hpp"
#include "platform/device/NativeStage.hpp"
#include "platform/device/Window.hpp"
#include "platform/display/Point.hpp"

namespace tavorin::platform::display {
class DisplayObject;
class Renderer;
class Stage;
}  // namespace tavorin::platform::display

namespace tavorin::platform::device {

struct RuntimeOptions {
    WindowOptions window;
    // Headless runs step a manual clock by one 60th of a second per frame and never sleep, so the
    // same run gives the same pictures every time.
    int frames = 0;  // stop after this many frames; 0 runs until the app exits
    std::filesystem::path screenshot;  // written from the last frame when given
};

// The mobile runtime on the desktop: SDL, the window and renderer, the frame loop, input,
// lifecycle notifications, the native stage with its overlay, and the display tree once started.
class Runtime {
public:
    static std::unique_ptr<Runtime> Create(const RuntimeOptions& options, std::string& error);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    core::Loop& loop() { return *loop_; }
    NativeStage& nativeStage() { return nativeStage_; }
    NativeApplication& nativeApplication() { return nativeApplication_; }
    display::Renderer& renderer() { return *renderer_; }
    Window& window() { return *window_; }

    // Starts the display tree over the given viewport (pixels) and makes `root` its first child.
    display::Stage& startDisplayTree(int viewportWidth, int viewportHeight,
                                     std::shared_ptr<display::DisplayObject> root);
    display::Stage* displayStage() { return stage_.get(); }

    // Rendering can be stopped while the app is in the background or a stage loads.
    void setRendering(bool on) { rendering_ = on; }

    // Runs frames until the app exits (or the frame count is reached); the process exit code.
    int run();
    // Headless only: one frame, `step` later on the stepped clock (tests drive start-up this way).
    void advance(core::Duration step) { loop_->advance(step, steppedTime_); }

private:
    explicit Runtime(const RuntimeOptions& options);
    void pollInput();
    void handle(const InputAction& action);
    void handlePointer(const InputAction& action);
    void clickNativeStage(const InputAction& action, display::Point pixels);
    void handleKey(const InputAction& action);
    void applyDrawableSize();
    void renderFrame();
    bool writeScreenshot();

    RuntimeOptions options_;
    bool headless_;
    core::RealTimeSource realTime_;
    core::ManualTimeSource steppedTime_;
    std::unique_ptr<core::Loop> loop_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<display::Renderer> renderer_;
    std::shared_ptr<display::Stage> stage_;
    NativeStage nativeStage_;
    NativeApplication nativeApplication_;
    InputMapper input_;
    std::set<int> pressed_;  // pointers down on the native stage
    bool rendering_ = true;
    // Where the pointer was last seen, in stage units: the wheel scrolls what lies there.
    float lastPointerX_ = 0;
    float lastPointerY_ = 0;
    bool screenshotFailed_ = false;
    int exitCode_ = 0;
};

}  // namespace tavorin::platform::device
