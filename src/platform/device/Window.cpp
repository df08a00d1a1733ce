/*
 * Opens an SDL window, attaches a renderer to it and owns both until destruction. Create makes the
 * window first because createRenderer needs its handle. If either step fails, the reason goes into
 * error and the caller gets null.
 */
#include "platform/device/Window.hpp"

#include <SDL.h>

#include "platform/core/Log.hpp"
#include "platform/display/Renderer.hpp"

namespace tavorin::platform::device {

using core::Log;

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    // Owned from the start, so when createRenderer fails the early return runs ~Window, which
    // frees the window already made.
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (w->window_ == nullptr) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    w->fullScreen_ = options.fullScreen;
    SDL_SetWindowMinimumSize(w->window_, 320, 200);
    if (!w->createRenderer(options.renderDriver, error)) return nullptr;
    return w;
}

bool Window::createRenderer(const std::string& driver, std::string& error) {
    // SDL reads this hint while creating a renderer, so it has to be set first.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
    renderer_ = display::Renderer::createFor(window_);
    if (renderer_ == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name != nullptr ? info.name : "";
    return true;
}

Window::~Window() {
    // The renderer draws into the window, so it goes first. Either handle is null after a failed
    // Create.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void Window::drawableSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

void Window::toggleFullScreen() {
    fullScreen_ = !fullScreen_;
    // SDL returns 0 on success; otherwise the flag is flipped back to match the window's unchanged
    // mode.
    if (SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::trace("Window::toggleFullScreen", SDL_GetError());
        fullScreen_ = !fullScreen_;
    }
}

}  // namespace tavorin::platform::device
