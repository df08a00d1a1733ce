#pragma once

#include <string>

namespace tavorin::app {

// The global art set of this run: the low set for screens up to 800 pixels high and for weak
// GPUs, the high set for the rest. Chosen once, before the global assets load.
struct AssetQuality {
    // The GPU feature profiles, weakest first; only the two lowest change the choice.
    enum class GpuProfile { BaselineConstrained, Baseline, Standard };

    bool IsHD = false;
    double ThemeScaleFactor = 1;
    std::string themeFolder;  // with its final "/"
    std::string fontFolder;   // with its final "/"

    // contentScaleFactor: viewport pixels per stage unit (a 720-pixel viewport gives 1.8).
    static AssetQuality Choose(double contentScaleFactor, GpuProfile profile);
    // The display tree takes the best profile there is. SDL's software renderer, the last
    // resort where OpenGL cannot start, is the weakest GPU the desktop has.
    static GpuProfile ProfileOf(bool acceleratedRenderer);
};

}  // namespace tavorin::app
