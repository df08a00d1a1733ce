/*
 * Takes the process from the command line to a running display tree. Run creates the runtime, then
 * a Main, whose constructor sets up the native stage and waits for its first RESIZE. That event
 * leads to Init, which polls until the screen is in landscape, schedules the splash and starts the
 * tree. Callbacks capture the Main object, so its destructor withdraws listeners and timers before
 * anything else. The stage, splash, immersive flag and viewport are static and can be read from
 * elsewhere.
 */
#include "app/Main.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/MobileVersion.hpp"
#include "app/StaticSettings.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/AppDirectory.hpp"
#include "platform/device/Capabilities.hpp"
#include "platform/device/KeyCodes.hpp"
#include "platform/device/KeyboardEvent.hpp"
#include "platform/device/Runtime.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"
#include "platform/ui/DeviceCapabilities.hpp"
#include "services/extensions/AndroidFullScreen.hpp"
#include "utils/Utils.hpp"

namespace tavorin::app {

using platform::core::Log;
using platform::core::Seconds;
using platform::device::NativeStage;

// Borrowed from the runtime: set by the constructor and null again after the destructor.
NativeStage* Main::MainStage = nullptr;
std::shared_ptr<platform::display::Sprite> Main::LoadingSprite;
std::shared_ptr<platform::display::Image> Main::LoadingBitmap;
bool Main::immersive_ = false;
StageViewport Main::viewport_;

namespace {
constexpr double kPi = 3.14159265358979323846;

void usage() {
    std::cerr << "usage: tavorin [--fullscreen] [--renderer opengl|software]\n"
                 "               [--headless] [--frames N] [--screenshot FILE.png]\n";
}

// Returns false (after telling the user why) when the command line can't be used.
bool parseArguments(int argc, char** argv, platform::device::RuntimeOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the option's value, so the loop does not read it as an option: in
        // "--frames 10" the 10 is consumed here. Null means the option was the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            options.window.headless = true;
        } else if (arg == "--fullscreen") {
            options.window.fullScreen = true;
        } else if (arg == "--frames") {
            const char* v = value();
            // atoi gives 0 for text without leading digits, which the check below turns down like
            // a missing value.
            options.frames = v != nullptr ? std::atoi(v) : 0;
            if (options.frames <= 0) {
                std::cerr << "tavorin: --frames needs a positive number\n";
                return false;
            }
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (v == nullptr) {
                std::cerr << "tavorin: --screenshot needs a file name\n";
                return false;
            }
            options.screenshot = v;
        } else if (arg == "--renderer") {
            const char* v = value();
            if (v == nullptr) {
                std::cerr << "tavorin: --renderer needs a name\n";
                return false;
            }
            options.window.renderDriver = v;
        } else {
            std::cerr << "tavorin: unknown argument " << arg << "\n";
            return false;
        }
    }
    return true;
}
}  // namespace

// Exit codes: 2 for an unusable command line, 1 when the runtime can't be created, else what the
// runtime's loop returns.
int Main::Run(int argc, char** argv) {
    platform::device::RuntimeOptions options;
    if (!parseArguments(argc, argv, options)) {
        usage();
        return 2;
    }
    if (options.window.headless) {
        // The offscreen driver keeps the accelerated renderer, so headless pictures match a window's.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The last argument 0 keeps a value the user has already set. Both variables must be in
        // place before Runtime::Create, as SDL reads them when it starts its subsystems.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    std::string error;
    auto runtime = platform::device::Runtime::Create(options, error);
    if (!runtime) {
        std::cerr << "tavorin: " << error << "\n";
        return 1;
    }
    // The inner block ends Main while the runtime is still alive; its destructor cancels timers on
    // the runtime's loop.
    int code = 0;
    {
        Main main(*runtime, [] { return std::make_shared<platform::display::Sprite>(); });
        code = runtime->run();
    }
    // Lifted items hold textures of the renderer: they must go before the runtime takes it down.
    utils::Utils::allOverItem.clear();
    return code;
}

Main::Main(platform::device::Runtime& runtime, RootFactory rootFactory)
    : runtime_(runtime), rootFactory_(std::move(rootFactory)) {
    MainStage = &runtime.nativeStage();
    MainStage->setScaleMode(NativeStage::ScaleMode::NoScale);
    MainStage->setAlign(NativeStage::Align::TopLeft);
    MainStage->setQuality(NativeStage::Quality::Low);
    // A failure in here is logged and start-up goes on: the RESIZE listener below is attached
    // either way.
    try {
        runtime.nativeApplication().setExecuteInBackground(false);
        subscriptions_.listen(runtime.nativeApplication(), platform::device::KeyboardEvent::KEY_DOWN,
                              [this](platform::core::Event& e) { DeviceBackButtonClicked(e); });
        chooseFullScreen();
    } catch (const std::exception& ex) {
        Log::trace("Main", std::string("wo error here: ") + ex.what());
    }
    runtime.nativeApplication().setSystemIdleMode(platform::device::NativeApplication::IdleMode::KeepAwake);
    // The id is kept so that Init can remove this listener after its first use.
    resizeListener_ = subscriptions_.listen(*MainStage, NativeStage::RESIZE, [this](platform::core::Event& e) { Init(&e); });
}

Main::~Main() {
    // Listeners and timers hold lambdas that capture this, so none may fire once the object is
    // gone.
    subscriptions_.clear();
    for (auto id : timers_) runtime_.loop().timers().cancel(id);
    MainStage = nullptr;
    LoadingSprite.reset();
    LoadingBitmap.reset();
}

// Immersive mode needs support, system level 19 or higher and a successful request. If any of
// these fails, the stage goes to interactive full screen. The flag set here later steers Init and
// startDisplayTree.
void Main::chooseFullScreen() {
    // The system level is asked only where immersive mode exists at all.
    services::extensions::AndroidFullScreen fullScreen;
    if (fullScreen.isSupported() && StaticSettings::AndroidSdkVersion() >= 19 && fullScreen.immersiveMode()) {
        immersive_ = true;
        MainStage->setDisplayState(NativeStage::DisplayState::Normal);
    } else {
        MainStage->setDisplayState(NativeStage::DisplayState::FullScreenInteractive);
    }
}

void Main::DeviceBackButtonClicked(platform::core::Event& e) {
    auto* key = dynamic_cast<platform::device::KeyboardEvent*>(&e);
    // Other keys pass on untouched; only the back key loses its default action and its remaining
    // listeners.
    if (key == nullptr || key->keyCode() != platform::device::KeyCodes::BACK) return;
    e.preventDefault();
    e.stopImmediatePropagation();
}

// With a null event, as in a direct call, there is no listener to detach and no second immersive
// request; only the wait for landscape starts.
void Main::Init(platform::core::Event* e) {
    if (e != nullptr) {
        e->stopImmediatePropagation();
        // One-shot: a later resize must not start the display tree a second time.
        MainStage->removeEventListener(resizeListener_);
        if (immersive_)
            timers_.push_back(runtime_.loop().timers().delayedCall(Seconds(4), [] {
                services::extensions::AndroidFullScreen().immersiveMode();
            }));
    }
    waitForLandscape();
}

void Main::waitForLandscape() {
    // A square screen counts as landscape. A portrait one is looked at again every 0.2 seconds,
    // and nothing is shown or started until it turns.
    if (MainStage->fullScreenWidth() < MainStage->fullScreenHeight()) {
        Log::trace("Main", "Wait for screen to be in landscape mode");
        timers_.push_back(runtime_.loop().timers().delayedCall(Seconds(0.2), [this] { waitForLandscape(); }));
        return;
    }
    LoadSplashScreen();
    startDisplayTree();
}

// A Linux desktop gets the splash too, since Android() is true for it.
void Main::LoadSplashScreen() {
    if (!MobileVersion::Android() && !MobileVersion::IphoneIOS()) return;
    const double w = MainStage->fullScreenWidth(), h = MainStage->fullScreenHeight();
    // The file is chosen by screen size now; the exact placement waits for showSplash, which knows
    // the size of the decoded image.
    SplashLayout layout = SplashLayout::Choose(w, h);
    const std::string path = platform::device::AppDirectory::resolve(layout.file).string();
    // Decoded in a later turn, as the image decoder of a phone does: the display tree starts first.
    timers_.push_back(runtime_.loop().timers().delayedCall(platform::core::Duration::zero(),
                                                           [this, layout, path] { showSplash(layout, path); }));
}

void Main::showSplash(const SplashLayout& chosen, const std::string& path) {
    auto texture = platform::display::Texture::fromFile(runtime_.renderer(), path);
    if (texture.empty()) return;  // the loader has logged the file; the game starts without a splash
    // Place fills in scale, rotation and positions, so it works on a copy of the const argument.
    SplashLayout layout = chosen;
    layout.Place(MainStage->fullScreenWidth(), MainStage->fullScreenHeight(), texture.width(), texture.height());
    LoadingBitmap = std::make_shared<platform::display::Image>(texture);
    LoadingBitmap->setScale(static_cast<float>(layout.scale));
    // The layout is in degrees and the display object takes radians: 90 becomes about 1.571.
    LoadingBitmap->setRotation(static_cast<float>(layout.rotationDegrees * kPi / 180));
    LoadingBitmap->setX(static_cast<float>(layout.imageX));
    LoadingBitmap->setY(static_cast<float>(layout.imageY));
    LoadingSprite = std::make_shared<platform::display::Sprite>();
    // Two levels of placement: the image is scaled, turned and shifted inside the sprite, and the
    // sprite is then positioned on the overlay.
    LoadingSprite->addChild(LoadingBitmap);
    LoadingSprite->setX(static_cast<float>(layout.spriteX));
    LoadingSprite->setY(static_cast<float>(layout.spriteY));
    MainStage->overlay().addChild(LoadingSprite);
}

void Main::startDisplayTree() {
    // ToolkitDpi turns a reported 72 into 150 and leaves 96 as it is. It is set before the root
    // object is made, so that interface code built there finds it.
    platform::ui::DeviceCapabilities::setDpi(ToolkitDpi(platform::device::Capabilities::screenDpi()));
    int w = MainStage->fullScreenWidth(), h = MainStage->fullScreenHeight();
    if (immersive_) {
        services::extensions::AndroidFullScreen fullScreen;
        // A width of 0 means there is no immersive size to use; the full-screen size then stands.
        if (fullScreen.immersiveWidth() != 0) {
            w = fullScreen.immersiveWidth();
            h = fullScreen.immersiveHeight();
        }
    }
    // Stored before rootFactory_ runs, so code in the root can already read Viewport() and
    // GlobalAsset::ScreenRatio().
    viewport_ = StageViewport::For(w, h);
    runtime_.startDisplayTree(w, h, rootFactory_());
}

}  // namespace tavorin::app
