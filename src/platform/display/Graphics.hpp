#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace tavorin::platform::display {

class Painter;

// Filled outlines drawn with a pen, as a shape's drawing commands: beginFill, then moveTo and
// lineTo, then endFill, which closes the outline. The pen starts at (0, 0) and stays where the
// last command left it. Each outline is filled as a fan about its first point, which is
// right for convex outlines and for sectors drawn from their centre.
class Graphics {
public:
    struct Fill {
        std::uint32_t color = 0;
        float alpha = 1;
        std::vector<Point> outline;
    };

    void clear();
    void beginFill(std::uint32_t color, float alpha = 1);
    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void endFill();

    // The closed outlines, in drawing order (an open one counts once endFill closes it).
    const std::vector<Fill>& fills() const { return fills_; }
    Rectangle bounds() const;
    void render(Painter& painter) const;

private:
    std::vector<Fill> fills_;
    std::vector<Fill> open_;  // the outlines of the fill being drawn
    bool filling_ = false;
    std::uint32_t color_ = 0;
    float alpha_ = 1;
    Point pen_;
};

}  // namespace tavorin::platform::display
