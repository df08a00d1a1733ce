#pragma once

namespace tavorin::platform::ui {

// A width and a height in stage units.
struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

}  // namespace tavorin::platform::ui
