#pragma once

namespace tavorin::interfaces {

// How big the interface is drawn: every margin, padding, gap and size cap of the game's
// screens is multiplied by `scale`, so the interface keeps one physical size on dense and
// sparse screens alike.
class ThemeScaleRule {
public:
    // What the rule reads of the device.
    struct Screen {
        double reportedDpi = 72;         // the raw density the device reports
        double toolkitDpi = 150;         // the UI toolkit's density (150 where 72 or less is reported)
        double contentScaleFactor = 1;   // viewport pixels per stage unit
        bool tablet = false;             // the toolkit's tablet test
    };
    static constexpr int TABLET_DPI = 220;
    static constexpr int PHONE_DPI = 350;

    // Computed once; see the theme's constructor.
    static ThemeScaleRule For(const Screen& screen, bool scaleToDPI);

    double scale = 1;
    // Only the trailer's tap-to-skip hint is sized by it.
    double teskScale = 1;
    // The screen's density counted in stage units, cut to a whole number.
    int dpi = 0;
    int originalDPI = 0;
};

}  // namespace tavorin::interfaces
