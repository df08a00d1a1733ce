#include "interfaces/ThemeScaleRule.hpp"

#include <algorithm>

#include "utils/IntegerConversion.hpp"

namespace tavorin::interfaces {

namespace {

// 0.288 at 72 dpi: the hint's size on a desktop runtime, never below 0.7 of it.
double TeskScaleOf(double reportedDpi) { return std::max(0.288 * (reportedDpi / 72), 0.7); }

// The density in stage units is cut to a whole number; a quotient that ought to be whole
// (360 dpi over 1.8) must not lose one to the binary fraction of the factor.
int StageDpiOf(double toolkitDpi, double contentScaleFactor) {
    constexpr double kRoundingSlack = 1e-9;
    return utils::CutToInt(toolkitDpi / contentScaleFactor + kRoundingSlack);
}

}  // namespace

ThemeScaleRule ThemeScaleRule::For(const Screen& screen, bool scaleToDPI) {
    ThemeScaleRule rule;
    rule.teskScale = TeskScaleOf(screen.reportedDpi);
    rule.dpi = StageDpiOf(screen.toolkitDpi, screen.contentScaleFactor);
    rule.originalDPI = scaleToDPI ? (screen.tablet ? TABLET_DPI : PHONE_DPI) : rule.dpi;
    rule.scale = rule.originalDPI == 0 ? 1 : static_cast<double>(rule.dpi) / rule.originalDPI;
    return rule;
}

}  // namespace tavorin::interfaces
