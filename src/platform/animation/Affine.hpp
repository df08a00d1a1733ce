#pragma once

namespace tavorin::platform::animation {

// A 2D affine transform for bone chains: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // This transform first, then `outer`: a bone's local transform followed by its parent's.
    Affine then(const Affine& outer) const {
        return {a * outer.a + b * outer.c,   a * outer.b + b * outer.d,   c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,   tx * outer.a + ty * outer.c + outer.tx, tx * outer.b + ty * outer.d + outer.ty};
    }
};

}  // namespace tavorin::platform::animation
