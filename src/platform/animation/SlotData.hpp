#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/DisplayData.hpp"

namespace tavorin::platform::animation {

// A slot hangs on one bone and shows one of its displays at a time, in drawing order.
struct SlotData {
    std::string name;
    int bone = 0;
    std::vector<DisplayData> displays;
    int displayIndex = 0;  // -1 shows nothing
    float alpha = 1;
    std::uint32_t color = 0xFFFFFF;
};

}  // namespace tavorin::platform::animation
