/*
 * Records filled outlines and later draws each as a fan of triangles around its first point.
 * beginFill opens an outline at the pen, moveTo starts another with the same colour, and endFill
 * hands the finished ones to fills_. Bounds and rendering read fills_ alone, so an open shape is
 * neither measured nor drawn.
 */
#include "platform/display/Graphics.hpp"

#include <algorithm>

#include "platform/display/Painter.hpp"

namespace tavorin::platform::display {

void Graphics::clear() {
    fills_.clear();
    open_.clear();
    filling_ = false;
    pen_ = {};
}

void Graphics::beginFill(std::uint32_t color, float alpha) {
    endFill();
    filling_ = true;
    color_ = color & 0xFFFFFFu;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    // lineTo appends to the last open outline, so one must exist whenever filling_ is true.
    open_.push_back({color_, alpha_, {pen_}});
}

void Graphics::moveTo(float x, float y) {
    pen_ = {x, y};
    if (filling_) open_.push_back({color_, alpha_, {pen_}});
}

void Graphics::lineTo(float x, float y) {
    pen_ = {x, y};
    if (filling_) open_.back().outline.push_back(pen_);
}

void Graphics::endFill() {
    // Fewer than three points enclose no area; this also drops the lone pen point left when moveTo
    // directly follows beginFill.
    for (auto& fill : open_)
        if (fill.outline.size() >= 3) fills_.push_back(std::move(fill));
    open_.clear();
    filling_ = false;
}

Rectangle Graphics::bounds() const {
    bool any = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& fill : fills_)
        for (const Point& p : fill.outline) {
            left = any ? std::min(left, p.x) : p.x;
            top = any ? std::min(top, p.y) : p.y;
            right = any ? std::max(right, p.x) : p.x;
            bottom = any ? std::max(bottom, p.y) : p.y;
            any = true;
        }
    return {left, top, right - left, bottom - top};
}

void Graphics::render(Painter& painter) const {
    std::vector<int> indices;
    for (const auto& fill : fills_) {
        indices.clear();
        const auto& o = fill.outline;
        // Four points give the triangles 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 1; i + 1 < o.size(); ++i) {
            // Flat triangles (an outline closed on its first point ends with one) draw nothing,
            // and SDL's software renderer takes one paired with its neighbour for a rectangle.
            const float area = (o[i].x - o[0].x) * (o[i + 1].y - o[0].y) - (o[i].y - o[0].y) * (o[i + 1].x - o[0].x);
            if (area != 0) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
        }
        painter.drawTriangles(o, indices, fill.color, fill.alpha);
    }
}

}  // namespace tavorin::platform::display
