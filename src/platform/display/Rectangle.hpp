#pragma once

#include "platform/display/Point.hpp"

namespace tavorin::platform::display {

struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Right and bottom edges are outside, so two touching rectangles never both contain a point.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // Smallest rectangle holding both; an empty operand still counts with its position,
    // so the bounds of an empty container include where it stands.
    Rectangle unionWith(const Rectangle& other) const;
    // Zero-sized when they do not overlap.
    Rectangle intersection(const Rectangle& other) const;
};

}  // namespace tavorin::platform::display
