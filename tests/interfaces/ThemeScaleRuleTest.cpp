/*
 * Feeds screens straight into the scale rule, with no stage or theme, and checks the numbers it
 * returns. The toolkit's density goes into the scale and the reported one into teskScale: 320 /
 * 250 = 1.28, with a floor of 0.7.
 */
#include <gtest/gtest.h>

#include "interfaces/ThemeScaleRule.hpp"

using tavorin::interfaces::ThemeScaleRule;

TEST(ThemeScaleRuleTest, ScreensOfTheWorkedExamplesAndTheEdges) {
    const struct {
        const char* screen;
        double reportedDpi, toolkitDpi, pixelHeight;
        bool tablet, scaleToDPI;
        int dpi, originalDPI;
        double scale, teskScale;
    } cases[] = {
        {"phone 720 px at 320 dpi", 320, 320, 720, false, true, 177, 350, 177.0 / 350, 1.28},
        {"tablet 768 px at 132 dpi: 68.75 is cut to 68", 132, 132, 768, true, true, 68, 220, 68.0 / 220, 0.7},
        {"a desktop's 72 dpi counts as 150, the hint stays at its floor", 72, 150, 800, false, true, 75, 350, 75.0 / 350, 0.7},
        {"a quotient that ought to be whole stays whole", 360, 360, 720, false, true, 200, 350, 200.0 / 350, 1.44},
        {"not following the density: exactly 1", 320, 320, 720, false, false, 177, 177, 1, 1.28},
        {"not following the density on a tablet too", 132, 132, 768, true, false, 68, 68, 1, 0.7},
    };
    for (const auto& c : cases) {
        ThemeScaleRule::Screen screen;
        screen.reportedDpi = c.reportedDpi;
        screen.toolkitDpi = c.toolkitDpi;
        // Gives the pixels per unit of a stage 400 units high: 768 / 400 = 1.92, and 132 / 1.92 =
        // 68.75. With 720 pixels, 360 / 1.8 has to come out as 200; cutting a quotient a hair
        // below it would give 199.
        screen.contentScaleFactor = c.pixelHeight / 400;
        screen.tablet = c.tablet;
        const ThemeScaleRule rule = ThemeScaleRule::For(screen, c.scaleToDPI);
        EXPECT_EQ(rule.dpi, c.dpi) << c.screen;
        EXPECT_EQ(rule.originalDPI, c.originalDPI) << c.screen;
        EXPECT_DOUBLE_EQ(rule.scale, c.scale) << c.screen;
        EXPECT_NEAR(rule.teskScale, c.teskScale, 1e-12) << c.screen;
    }
}
