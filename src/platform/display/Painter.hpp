#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/BlendMode.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace tavorin::platform::display {

class DisplayObject;
class Texture;

// Walks a display tree into SDL_RenderGeometry calls. Each object is drawn with the matrix,
// alpha, tint and blend mode accumulated from its ancestors; consecutive quads that share a
// texture, blend mode and sampling go out as one call, so a screen of atlas images costs a
// handful of draw calls. Vertices are in output pixels.
class Painter {
public:
    struct State {
        Matrix matrix;  // local space to output pixels
        float alpha = 1;
        std::uint32_t tint = 0xFFFFFF;
        BlendMode blend = BlendMode::Normal;
    };

    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a pass whose root space maps to pixels through `base`.
    void begin(const Matrix& base);
    // Draws `object` (when visible) under its own transform, alpha, tint and blend mode.
    void drawChild(DisplayObject& object);
    // Draws `object` with `transform` in place of its own matrix and `alpha` in place of its own.
    void drawAs(DisplayObject& object, const Matrix& transform, float alpha);
    // Sends what is batched; call once at the end of a pass.
    void finish();

    // One quad of `rect` in the current local space; texture may be null for a flat colour.
    // Colours are per corner: top-left, top-right, bottom-left, bottom-right.
    void drawQuad(const Texture* texture, bool smoothing, const Rectangle& rect,
                  const std::array<std::uint32_t, 4>& colors);
    // Flat-coloured triangles in the current local space, three indices into `points` each.
    void drawTriangles(const std::vector<Point>& points, const std::vector<int>& indices, std::uint32_t color,
                       float alpha);
    // Narrows drawing to a local rectangle; false (and nothing to pop) when nothing remains.
    bool pushClip(const Rectangle& localRect);
    void popClip();

    const State& state() const { return state_; }
    int drawCalls() const { return drawCalls_; }

private:
    struct BatchKey {
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        bool smoothing = true;
        bool operator==(const BatchKey&) const = default;
    };

    void flush();
    void applySampling(SDL_Texture* texture, bool smoothing);

    SDL_Renderer* renderer_;
    State state_;
    BatchKey key_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> clips_;
    int drawCalls_ = 0;
};

}  // namespace tavorin::platform::display
