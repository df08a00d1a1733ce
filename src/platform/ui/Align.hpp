#pragma once

namespace tavorin::platform::ui {

// Justify stretches the items of a layout across the box; controls that place one thing centre it.
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };
// Where a part sits beside a control's label.
enum class RelativePosition { Left, Right };

}  // namespace tavorin::platform::ui
