#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace tavorin::platform::device {

struct WindowOptions {
    std::string title = "Tavorin";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool headless = false;      // SDL's offscreen driver: the same renderer, nothing on screen
    std::string renderDriver;   // "opengl", "software"...; empty picks the best available
};

// The SDL window and its renderer. Creation fails with a message, never a crash, so the entry
// can tell the player what went wrong and exit.
class Window {
public:
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    const std::string& rendererName() const { return rendererName_; }

    // The drawable size in pixels (differs from the window size on high-density screens).
    void drawableSize(int& width, int& height) const;
    void toggleFullScreen();
    bool fullScreen() const { return fullScreen_; }

private:
    Window() = default;
    bool createRenderer(const std::string& driver, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
    bool fullScreen_ = false;
};

}  // namespace tavorin::platform::device
