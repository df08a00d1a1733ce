#pragma once

namespace tavorin::platform::display {

// How an object's pixels combine with what is already drawn. Auto takes the parent's mode,
// so setting Add on a container makes its whole subtree glow. Colours are straight (not
// premultiplied) alpha throughout.
enum class BlendMode {
    Auto,
    Normal,    // src * srcAlpha + dst * (1 - srcAlpha)
    Add,       // src * srcAlpha + dst
    Multiply,  // src * dst + dst * (1 - srcAlpha)
    None,      // src replaces dst, alpha included: opaque backgrounds
};

}  // namespace tavorin::platform::display
