/*
 * Fixes the shared linear layout to the vertical direction, adding nothing else.
 */
#pragma once

#include "platform/ui/LinearLayout.hpp"

namespace tavorin::platform::ui {

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Direction::Vertical) {}
};

}  // namespace tavorin::platform::ui
