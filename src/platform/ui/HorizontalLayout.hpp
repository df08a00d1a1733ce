/*
 * Fixes the linear layout's main axis to horizontal, so items form a row.
 */
#pragma once

#include "platform/ui/LinearLayout.hpp"

namespace tavorin::platform::ui {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Direction::Horizontal) {}
};

}  // namespace tavorin::platform::ui
