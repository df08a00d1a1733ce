/*
 * Ties SDL, the window, the frame loop and the drawing together. Create() builds them in order of
 * dependence and registers three loop steps: input, display tree, rendering. SDL events go through
 * the input mapper to handle(), which passes each action to the application, the native stage or
 * the display tree. The tree exists only after startDisplayTree(), which is why stage_ is checked
 * before use. run() then drives the loop in real time or, when headless, in fixed steps.
 */
#include "platform/device/Runtime.hpp"

#include <SDL.h>

#include "platform/core/Log.hpp"
#include "platform/device/Capabilities.hpp"
#include "platform/device/KeyboardEvent.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/StageServices.hpp"

namespace tavorin::platform::device {

using core::Log;

namespace {
// A 60th of a second rounded to whole microseconds; 60 frames add up to 1.00002 seconds.
constexpr core::Duration kHeadlessFrame{16'667};
// A longer stall (a dragged window, a suspended laptop) is not replayed as game time.
constexpr core::Duration kMaxFrameStep = core::Milliseconds(250);
}  // namespace

Runtime::Runtime(const RuntimeOptions& options) : options_(options), headless_(options.window.headless) {}

std::unique_ptr<Runtime> Runtime::Create(const RuntimeOptions& options, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Runtime> runtime(new Runtime(options));
    runtime->window_ = Window::Create(options.window, error);
    // Returning here destroys the half-built runtime, so the destructor has to cope with members
    // that are still null.
    if (!runtime->window_) return nullptr;
    // Headless runs read a clock that run() steps by hand, so their timing does not depend on the
    // machine's speed.
    const core::TimeSource& raw = runtime->headless_ ? static_cast<const core::TimeSource&>(runtime->steppedTime_)
                                                     : static_cast<const core::TimeSource&>(runtime->realTime_);
    runtime->loop_ = std::make_unique<core::Loop>(raw);
    if (!runtime->headless_) runtime->loop_->setMaxFrameStep(kMaxFrameStep);
    runtime->renderer_ = std::make_unique<display::Renderer>(runtime->window_->sdlRenderer());
    runtime->nativeStage_.attach(*runtime->loop_, runtime->window_->sdlRenderer(),
                                 runtime->renderer_->isAccelerated() ? 1 : 0);
    // The steps hold a raw pointer, which stays valid when the unique_ptr is returned, because the
    // object itself does not move.
    runtime->loop_->addStep(core::FramePhase::Input, [r = runtime.get()](core::Duration) { r->pollInput(); });
    runtime->loop_->addStep(core::FramePhase::Frame, [r = runtime.get()](core::Duration elapsed) {
        if (r->stage_) r->stage_->advanceTime(elapsed);
    });
    runtime->loop_->addStep(core::FramePhase::Render, [r = runtime.get()](core::Duration) { r->renderFrame(); });
    SDL_StartTextInput();
    return runtime;
}

// Takes things down in reverse order of dependence: what is drawn, then the renderer, then the
// window whose SDL renderer it uses, and SDL last.
Runtime::~Runtime() {
    if (stage_) stage_->Dispose();
    stage_.reset();
    // nativeStage_ is a member and outlives this body, so its overlay is emptied by hand while SDL
    // is still running.
    nativeStage_.overlay().removeChildren();
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

display::Stage& Runtime::startDisplayTree(int viewportWidth, int viewportHeight,
                                          std::shared_ptr<display::DisplayObject> root) {
    stage_ = std::make_shared<display::Stage>(loop_->clock(), viewportWidth, viewportHeight);
    if (root) stage_->addChild(std::move(root));
    return *stage_;
}

// Density and viewport are updated before nativeStage_.resize(), because that call dispatches
// "resize" and listeners may read both.
void Runtime::applyDrawableSize() {
    int w = 0, h = 0;
    window_->drawableSize(w, h);
    Capabilities::setScreenPixelHeight(h);
    if (stage_) stage_->setViewport(w, h);
    nativeStage_.resize(w, h);
}

void Runtime::pollInput() {
    // The runtime reports the window's size once at start, as a phone reports its screen.
    if (nativeStage_.fullScreenWidth() == 0) applyDrawableSize();
    SDL_Event event;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &w, &h);
    while (SDL_PollEvent(&event) != 0)
        for (const auto& action : input_.map(event, w, h)) handle(action);
    // Checked after the queue is empty, so events that arrived together with the exit request are
    // still handled.
    if (nativeApplication_.exitRequested()) loop_->quit();
}

void Runtime::handle(const InputAction& action) {
    using K = InputAction::Kind;
    switch (action.kind) {
        case K::KeyDown:
        case K::KeyUp: handleKey(action); break;
        case K::PointerBegan:
        case K::PointerMoved:
        case K::PointerHover:
        case K::PointerEnded: handlePointer(action); break;
        case K::Resize: applyDrawableSize(); break;
        case K::ToggleFullScreen:
            window_->toggleFullScreen();
            // The size is applied at once; if SDL also reports the change, the native stage
            // ignores the equal size.
            applyDrawableSize();
            break;
        case K::Lifecycle:
            nativeApplication_.dispatchEventWith(action.text);
            // Listeners hear "exiting" first, while the window and the stage still exist, and only
            // then is the loop asked to end.
            if (action.text == LifecycleTracker::EXITING) nativeApplication_.exit();
            break;
        case K::Wheel:
            // A wheel action carries no position, so the last one seen by handlePointer() is used.
            if (stage_) ui::StageServices::of(*stage_).wheel(lastPointerX_, lastPointerY_, action.x, action.y);
            break;
        case K::Text:
            if (stage_) ui::StageServices::of(*stage_).text(action.text);
            break;
    }
}

void Runtime::handleKey(const InputAction& action) {
    const bool down = action.kind == InputAction::Kind::KeyDown;
    const std::string& type = down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP;
    // The application sees keys first (the entry keeps the back key inside the app there); then
    // the control with the keyboard focus (a text input being typed into keeps its keys);
    // screens listen on the native stage.
    KeyboardEvent appEvent(type, action.keyCode, action.shift, action.ctrl);
    nativeApplication_.dispatchEvent(appEvent);
    // Only a press can be taken by the focused control. Releases always go on to the native stage,
    // so a listener there may see a key go up without having seen it go down.
    if (down && stage_ && ui::StageServices::of(*stage_).keyDown(action.keyCode, action.shift, action.ctrl)) return;
    KeyboardEvent stageEvent(type, action.keyCode, action.shift, action.ctrl);
    nativeStage_.dispatchEvent(stageEvent);
}

void Runtime::handlePointer(const InputAction& action) {
    using K = InputAction::Kind;
    // Window coordinates to drawable pixels (more of them on a high-density screen).
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &ww, &wh);
    window_->drawableSize(dw, dh);
    // The ratio of the widths serves both axes; a window of zero width falls back to 1.
    const float toPixels = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    const display::Point pixels{action.x * toPixels, action.y * toPixels};
    // Done before the stage check, so clicks on the native stage work without a display tree.
    clickNativeStage(action, pixels);
    if (!stage_) return;
    const display::TouchPhase phase = action.kind == K::PointerBegan   ? display::TouchPhase::Began
                                      : action.kind == K::PointerMoved ? display::TouchPhase::Moved
                                      : action.kind == K::PointerEnded ? display::TouchPhase::Ended
                                                                       : display::TouchPhase::Hover;
    // Pixels to stage units by height. With an 800x600 window, 1600x1200 drawable pixels and a
    // stage 300 high, a click at (100, 50) is pixel (200, 100), and k = 4 makes it (50, 25).
    const float k = static_cast<float>(dh) / stage_->stageHeight();
    lastPointerX_ = pixels.x / k;
    lastPointerY_ = pixels.y / k;
    stage_->processTouch(action.pointerId, phase, lastPointerX_, lastPointerY_);
}

// Pairs presses with releases for each pointer: a release counts as a click only if its press was
// seen, and erasing the id means one press gives at most one click.
void Runtime::clickNativeStage(const InputAction& action, display::Point pixels) {
    if (action.kind == InputAction::Kind::PointerBegan) pressed_.insert(action.pointerId);
    if (action.kind != InputAction::Kind::PointerEnded || pressed_.erase(action.pointerId) == 0) return;
    nativeStage_.dispatchEventWith(NativeStage::CLICK, false, pixels);
}

void Runtime::renderFrame() {
    // The overlay is the runtime's own display list: stopping the display tree leaves it drawn,
    // over black, while it has something to show.
    const bool overlay = nativeStage_.overlay().numChildren() > 0;
    // With nothing to draw, the frame is not presented either, and no screenshot is taken.
    if (!rendering_ && !overlay) return;
    if (stage_ && rendering_)
        renderer_->render(*stage_);
    else
        renderer_->clear(0x000000);
    // The overlay is laid out in pixels: one overlay unit is one pixel whatever the stage scale.
    renderer_->drawInPixels(nativeStage_.overlay());
    // The frame being drawn is not yet in the count: with 3 frames asked for, this turns true when
    // frameCount() is 2.
    const bool last = options_.frames > 0 && loop_->frameCount() + 1 >= static_cast<std::uint64_t>(options_.frames);
    // The pixels must be read before SDL_RenderPresent, after which the back buffer's contents are
    // undefined. A failed write changes only the exit code; the frame is still shown.
    if (last && !options_.screenshot.empty() && !writeScreenshot()) exitCode_ = 1;
    SDL_RenderPresent(renderer_->sdl());
}

bool Runtime::writeScreenshot() {
    const display::Bitmap bitmap = renderer_->readPixels();
    if (bitmap.savePng(options_.screenshot.string())) return true;
    Log::trace("Runtime::writeScreenshot", "cannot write " + options_.screenshot.string());
    return false;
}

// Returns 0 or 1 for the process, unless exitCode_ was given another start value; a frame count of
// 0 runs headless until exit is requested.
int Runtime::run() {
    if (!headless_) {
        loop_->run();
        return exitCode_;
    }
    // Headless: every frame is one 60th of a second of engine time, with no waiting in between.
    for (int frame = 0; !nativeApplication_.exitRequested() && (options_.frames == 0 || frame < options_.frames); ++frame)
        loop_->advance(kHeadlessFrame, steppedTime_);
    return exitCode_;
}

}  // namespace tavorin::platform::device
