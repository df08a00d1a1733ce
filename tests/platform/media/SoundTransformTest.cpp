/*
 * Checks the gain of each ear against a table of volumes and pans, out-of-range and NaN values
 * included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/media/SoundTransform.hpp"

using tavorin::platform::media::SoundTransform;

TEST(SoundTransformTest, GainsPerEarForVolumeAndPanIncludingValuesThatAreNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double volume, pan, left, right;
    };
    // Volume 0.5 with pan 0.5 gives 0.5 * (1 - 0.5) = 0.25 on the left. A NaN volume means
    // silence, a NaN pan the centre.
    for (const auto& c : {Case{1, 0, 1, 1}, Case{0.5, -1, 0.5, 0}, Case{0.5, 0.5, 0.25, 0.5}, Case{2, 3, 0, 1},
                          Case{-1, 0, 0, 0}, Case{nan, 0, 0, 0}, Case{1, nan, 1, 1}, Case{nan, nan, 0, 0}}) {
        const SoundTransform t{c.volume, c.pan};
        EXPECT_DOUBLE_EQ(t.leftGain(), c.left) << c.volume << "/" << c.pan;
        EXPECT_DOUBLE_EQ(t.rightGain(), c.right) << c.volume << "/" << c.pan;
    }
}
