#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Matrix.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tavorin::platform::display {

class DisplayObject;
class Painter;

// Draws a display tree through an SDL_Renderer it is given (and does not own). Stage units
// become pixels at k = output height / 400, so a stage fills its viewport exactly.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer for a window: OpenGL first (llvmpipe on a machine without a GPU), with
    // SDL's batching kept on as choosing a driver would otherwise turn it off; SDL's
    // software renderer, with a log line, when OpenGL cannot start. A driver named in
    // SDL_RENDER_DRIVER is tried before both. The caller owns the result (SDL_DestroyRenderer).
    static SDL_Renderer* createFor(SDL_Window* window, bool vsync = false);

    // Clears (to the stage's background colour when `root` is a Stage, else black) and draws
    // the tree. Does not present: read pixels back first if you need them.
    void render(DisplayObject& root);
    // Clears the output to an opaque colour (0xRRGGBB).
    void clear(std::uint32_t rgb);
    // Draws a tree laid out in output pixels (one unit is one pixel) over what is drawn already:
    // the runtime's native overlay, above the stage.
    void drawInPixels(DisplayObject& root);
    // Draws `object` into a target texture at `scale` pixels per unit, under `transform`
    // instead of the object's own matrix, with `alpha` instead of its own alpha. Safe inside
    // a render pass (a container that draws its children into a texture first).
    void renderToTarget(SDL_Texture* target, DisplayObject& object, const Matrix& transform, float alpha, float scale);
    // The pixels of the current output (or target texture), as drawn so far.
    Bitmap readPixels() const;

    // Draw calls of the last render(): consecutive quads sharing texture and blend mode are one.
    int drawCalls() const { return drawCalls_; }
    bool isAccelerated() const;
    SDL_Renderer* sdl() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<Painter> painter_;
    int drawCalls_ = 0;
};

}  // namespace tavorin::platform::display
