#pragma once

namespace tavorin::platform::display {

// A position in some object's coordinate space; which one is always the caller's to say.
struct Point {
    float x = 0;
    float y = 0;
};

}  // namespace tavorin::platform::display
