/*
 * Turns draw requests into batches of vertices and hands them to SDL. A pass runs from begin,
 * through drawChild or drawAs, to finish; an object's render calls back into the painter, so the
 * inherited state follows the call stack down the tree. Geometry gathers in the vertex and index
 * lists until the batch key or the clip changes, or the pass ends, and then flush sends it.
 */
#include "platform/display/Painter.hpp"

#include <cmath>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace tavorin::platform::display {

namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}

std::uint8_t channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); }

// Multiplies channel by channel; the added 127 rounds to the nearest value. White leaves a colour
// unchanged, since (c * 255 + 127) / 255 is c, and 0x80 times 0x80 gives 0x40 (16511 / 255 = 64).
std::uint32_t multiplyColors(std::uint32_t x, std::uint32_t y) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= ((channel(x, shift) * channel(y, shift) + 127u) / 255u) << shift;
    return out;
}

// Float noise in a chain of transforms puts an edge meant for pixel 1280 at 1279.9999, and
// SDL's software renderer then drops the last column: snapping to 1/256 pixel removes the
// noise and nothing visible.
float snap(float v) { return std::nearbyint(v * 256.0f) / 256.0f; }

SDL_Color vertexColor(std::uint32_t rgb, std::uint32_t tint, std::uint8_t alpha) {
    const std::uint32_t c = multiplyColors(rgb, tint);
    return {channel(c, 16), channel(c, 8), channel(c, 0), alpha};
}

}  // namespace

// Drops whatever an earlier pass left unsent and zeroes the call count, so finish must come before
// the next begin.
void Painter::begin(const Matrix& base) {
    state_ = State{base, 1, 0xFFFFFF, BlendMode::Normal};
    key_ = BatchKey{};
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::drawChild(DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0) return;
    drawAs(object, object.transformationMatrix(), object.alpha());
}

// The state is put back after render, so siblings do not inherit from each other. Alphas of 0.5 on
// parent and child give 0.25. Blend mode Auto keeps the parent's mode.
void Painter::drawAs(DisplayObject& object, const Matrix& transform, float alpha) {
    const State saved = state_;
    state_.matrix = transform.then(saved.matrix);
    state_.alpha = saved.alpha * alpha;
    state_.tint = multiplyColors(saved.tint, object.color());
    if (object.blendMode() != BlendMode::Auto) state_.blend = object.blendMode();
    object.render(*this);
    state_ = saved;
}

void Painter::drawQuad(const Texture* texture, bool smoothing, const Rectangle& rect,
                       const std::array<std::uint32_t, 4>& colors) {
    // Keyed on the native texture, so different regions of one atlas share a batch.
    const BatchKey key{texture != nullptr ? texture->native() : nullptr, state_.blend, smoothing};
    if (!(key == key_)) {
        // flush reads key_, so the old batch must go out before the key is replaced.
        flush();
        key_ = key;
    }
    const Matrix& m = state_.matrix;
    const Point origin = m.transformPoint({rect.x, rect.y});
    // The top and left edges as transformed vectors. Adding them to the origin gives the other
    // three corners, which holds under rotation and skew too.
    const SDL_FPoint across{m.a * rect.width, m.b * rect.width};
    const SDL_FPoint down{m.c * rect.height, m.d * rect.height};
    const SDL_FPoint corners[4] = {{snap(origin.x), snap(origin.y)},
                                   {snap(origin.x + across.x), snap(origin.y + across.y)},
                                   {snap(origin.x + down.x), snap(origin.y + down.y)},
                                   {snap(origin.x + across.x + down.x), snap(origin.y + across.y + down.y)}};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture != nullptr) {
        u0 = texture->u0();
        v0 = texture->v0();
        u1 = texture->u1();
        v1 = texture->v1();
    }
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    const auto alpha = static_cast<std::uint8_t>(std::lround(state_.alpha * 255.0f));
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], vertexColor(colors[static_cast<std::size_t>(i)], state_.tint, alpha), uv[i]});
    // Two triangles sharing the diagonal from top-right to bottom-left. A quad whose first vertex
    // is 8 gets 8, 9, 10, 9, 11, 10.
    for (int offset : {0, 1, 2, 1, 3, 2}) indices_.push_back(first + offset);
}

void Painter::drawTriangles(const std::vector<Point>& points, const std::vector<int>& indices, std::uint32_t color,
                            float alpha) {
    // The same key that a flat Quad produces, so shapes and plain quads can go out in one call.
    const BatchKey key{nullptr, state_.blend, true};
    if (!(key == key_)) {
        flush();
        key_ = key;
    }
    const SDL_Color vertex =
        vertexColor(color, state_.tint, static_cast<std::uint8_t>(std::lround(state_.alpha * alpha * 255.0f)));
    const int first = static_cast<int>(vertices_.size());
    for (const Point& p : points) {
        const Point at = state_.matrix.transformPoint(p);
        vertices_.push_back({{snap(at.x), snap(at.y)}, vertex, {0, 0}});
    }
    // The caller's indices count from 0 within its own points; the batch's vertex list may already
    // hold others.
    for (int index : indices) indices_.push_back(first + index);
}

void Painter::applySampling(SDL_Texture* texture, bool smoothing) {
    const SDL_ScaleMode wanted = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &current);
    if (current == wanted) return;
    // Some backends change sampling at once, not in their command queue: draw what was
    // queued with the old sampling first.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, wanted);
}

void Painter::flush() {
    // An empty batch costs no draw call, so callers flush without checking.
    if (indices_.empty()) return;
    // Textured geometry blends by the texture's mode, flat geometry by the renderer's.
    if (key_.texture != nullptr) {
        SDL_SetTextureBlendMode(key_.texture, sdlBlend(key_.blend));
        applySampling(key_.texture, key_.smoothing);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(key_.blend));
    }
    SDL_RenderGeometry(renderer_, key_.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Painter::finish() {
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// SDL clips in whole pixels, so the rectangle is grown outwards: 10.3 to 20.2 becomes 10 to 21, a
// width of 11. Under rotation the clip is the upright box around the turned rectangle.
bool Painter::pushClip(const Rectangle& localRect) {
    Rectangle pixels = state_.matrix.transformRect(localRect);
    const float left = std::floor(pixels.x), top = std::floor(pixels.y);
    pixels = {left, top, std::ceil(pixels.right()) - left, std::ceil(pixels.bottom()) - top};
    if (!clips_.empty()) {
        const SDL_Rect& outer = clips_.back();
        pixels = pixels.intersection({static_cast<float>(outer.x), static_cast<float>(outer.y),
                                      static_cast<float>(outer.w), static_cast<float>(outer.h)});
    }
    if (pixels.isEmpty()) return false;
    // What is queued belongs to the outer clip and must be drawn before it narrows.
    flush();
    clips_.push_back({static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                      static_cast<int>(pixels.height)});
    SDL_RenderSetClipRect(renderer_, &clips_.back());
    return true;
}

void Painter::popClip() {
    // Draws the batch while the inner clip still holds, then goes back to the enclosing clip, or
    // to none after the last.
    flush();
    if (!clips_.empty()) clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace tavorin::platform::display
