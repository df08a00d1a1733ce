#include "platform/media/SoundTransform.hpp"

#include <algorithm>
#include <cmath>

namespace tavorin::platform::media {

namespace {
// std::clamp passes NaN through, and a NaN gain reaches the speakers as a full-scale click:
// a volume that is no number is silence, a pan that is no number is the centre.
double clamped(double v, double lo, double hi, double ifNaN) { return std::isnan(v) ? ifNaN : std::clamp(v, lo, hi); }
double volumeOf(double v) { return clamped(v, 0.0, 1.0, 0.0); }
double panOf(double p) { return clamped(p, -1.0, 1.0, 0.0); }
}  // namespace

double SoundTransform::leftGain() const {
    const double p = panOf(pan);
    return volumeOf(volume) * (p > 0 ? 1.0 - p : 1.0);
}

double SoundTransform::rightGain() const {
    const double p = panOf(pan);
    return volumeOf(volume) * (p < 0 ? 1.0 + p : 1.0);
}

}  // namespace tavorin::platform::media
