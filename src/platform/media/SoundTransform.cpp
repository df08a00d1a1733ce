#include "platform/media/SoundTransform.hpp"

#include <algorithm>

namespace tavorin::platform::media {

namespace {
double clamped(double v, double lo, double hi) { return std::clamp(v, lo, hi); }
}  // namespace

double SoundTransform::leftGain() const {
    const double p = clamped(pan, -1.0, 1.0);
    return clamped(volume, 0.0, 1.0) * (p > 0 ? 1.0 - p : 1.0);
}

double SoundTransform::rightGain() const {
    const double p = clamped(pan, -1.0, 1.0);
    return clamped(volume, 0.0, 1.0) * (p < 0 ? 1.0 + p : 1.0);
}

}  // namespace tavorin::platform::media
