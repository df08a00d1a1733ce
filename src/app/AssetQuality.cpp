#include "app/AssetQuality.hpp"

namespace tavorin::app {

AssetQuality AssetQuality::Choose(double contentScaleFactor, GpuProfile profile) {
    const bool weakGpu = profile == GpuProfile::BaselineConstrained || profile == GpuProfile::Baseline;
    // A factor that is no number is no screen above 800 pixels either.
    if (!(contentScaleFactor > 2) || weakGpu) return {false, 0.65, "assets/ui/theme/low/", "assets/ui/fonts/1x/"};
    return {true, 0.8, "assets/ui/theme/", "assets/ui/fonts/2x/"};
}

AssetQuality::GpuProfile AssetQuality::ProfileOf(bool acceleratedRenderer) {
    return acceleratedRenderer ? GpuProfile::Standard : GpuProfile::BaselineConstrained;
}

}  // namespace tavorin::app
