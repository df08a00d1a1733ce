#pragma once

#include <functional>
#include <memory>

#include "app/SplashLayout.hpp"
#include "app/StageViewport.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Subscriptions.hpp"
#include "platform/core/Timers.hpp"

namespace tavorin::platform::device {
class NativeStage;
class Runtime;
}  // namespace tavorin::platform::device
namespace tavorin::platform::display {
class DisplayObject;
class Image;
class Sprite;
}  // namespace tavorin::platform::display

namespace tavorin::app {

// The document object the runtime starts: prepares the native stage, keeps the back key in the
// app, waits for landscape, shows the splash and starts the display tree with the root object.
class Main {
public:
    using RootFactory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

    // The process entry: parses the command line, creates the runtime and runs it.
    static int Run(int argc, char** argv);

    Main(platform::device::Runtime& runtime, RootFactory rootFactory);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    void Init(platform::core::Event* e = nullptr);
    void LoadSplashScreen();
    void DeviceBackButtonClicked(platform::core::Event& e);

    static platform::device::NativeStage* MainStage;
    static std::shared_ptr<platform::display::Sprite> LoadingSprite;
    static std::shared_ptr<platform::display::Image> LoadingBitmap;
    static bool IsInImmersiveMode() { return immersive_; }
    // The viewport and scale k the display tree was started with.
    static const StageViewport& Viewport() { return viewport_; }

    // The density the UI toolkit scales by: desktops report 72 dpi or less and get 150.
    static double ToolkitDpi(double reportedDpi) { return reportedDpi <= 72 ? 150 : reportedDpi; }

private:
    void chooseFullScreen();
    void waitForLandscape();
    void showSplash(const SplashLayout& layout, const std::string& path);
    void startDisplayTree();

    platform::device::Runtime& runtime_;
    RootFactory rootFactory_;
    platform::core::Subscriptions subscriptions_;
    platform::core::ListenerId resizeListener_ = 0;
    std::vector<platform::core::TimerId> timers_;
    static bool immersive_;
    static StageViewport viewport_;
};

}  // namespace tavorin::app
