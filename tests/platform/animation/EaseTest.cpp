/*
 * Checks the easing functions, which turn a progress between 0 and 1 into an eased fraction.
 * Single points are compared with values worked out by hand, then whole curves are sampled for
 * their ends and extremes, and lookup by name is tried with known and unknown names. The tests
 * share no state, since an ease is a small value built where it is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/animation/Ease.hpp"

using namespace tavorin::platform::animation;
using Curve = Ease::Curve;

namespace {

struct Point {
    const char* name;
    double t;
    double expected;
};

}  // namespace

TEST(EaseTest, NamedCurvesAtNamedPoints) {
    // The back curve is t * t * ((s + 1) * t - s); taking s from the class keeps the expected
    // values right if the overshoot is changed.
    const double s = Ease::kBackOvershoot;
    const Point points[] = {
        {"linear", 0.3, 0.3},
        {"quadIn", 0.5, 0.25},
        {"quadOut", 0.5, 0.75},
        {"quadInOut", 0.25, 0.125},
        {"quadInOut", 0.75, 0.875},
        {"cubicIn", 0.5, 0.125},
        {"cubicOut", 0.5, 0.875},
        {"cubicInOut", 0.25, 0.0625},
        {"sineIn", 0.5, 1 - std::sqrt(0.5)},
        {"sineOut", 0.5, std::sqrt(0.5)},
        {"sineInOut", 0.5, 0.5},
        {"backIn", 0.5, 0.25 * ((s + 1) * 0.5 - s)},
        {"backOut", 0.5, 1 - 0.25 * ((s + 1) * 0.5 - s)},
        {"backInOut", 0.5, 0.5},
        {"bounceOut", 1 / 2.75, 1},
        {"bounceOut", 2 / 2.75, 1},
        {"bounceIn", 1 - 1 / 2.75, 0},
        {"bounceInOut", 0.5, 0.5},
        {"elasticOut", 0.3 / 4 + 0.3, 1},  // the wave crosses the end value once per period
        {"elasticInOut", 0.5, 0.5},
    };
    for (const auto& p : points) {
        auto ease = Ease::byName(p.name);
        // Ends the test before the dereference below when a name is not found.
        ASSERT_TRUE(ease) << p.name;
        EXPECT_NEAR((*ease)(p.t), p.expected, 1e-9) << p.name << " at " << p.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on BounceInOut having the highest value: a curve added after it would not be visited.
    for (int c = 0; c <= static_cast<int>(Curve::BounceInOut); ++c) {
        const Ease e(static_cast<Curve>(c));
        EXPECT_EQ(e(0), 0) << c;
        EXPECT_EQ(e(1), 1) << c;
        EXPECT_EQ(e(-0.5), 0) << c;
        EXPECT_EQ(e(1.5), 1) << c;
    }
}

TEST(EaseTest, OvershootingCurvesLeaveTheRangeAndOthersDoNot) {
    auto extremes = [](Ease e) {
        // Starting from 0 and 1 means that only excursions beyond the range show in the result.
        double lo = 0, hi = 1;
        for (int i = 1; i < 1000; ++i) {
            lo = std::min(lo, e(i / 1000.0));
            hi = std::max(hi, e(i / 1000.0));
        }
        return std::pair{lo, hi};
    };
    EXPECT_GT(extremes(Ease(Curve::BackOut)).second, 1.05);
    EXPECT_LT(extremes(Ease(Curve::BackIn)).first, -0.05);
    EXPECT_GT(extremes(Ease(Curve::ElasticOut)).second, 1.2);
    EXPECT_LT(extremes(Ease(Curve::ElasticIn)).first, -0.2);
    for (Curve c : {Curve::QuadOut, Curve::CubicInOut, Curve::SineInOut, Curve::BounceOut, Curve::BounceInOut}) {
        auto [lo, hi] = extremes(Ease(c));
        EXPECT_GE(lo, 0) << static_cast<int>(c);
        EXPECT_LE(hi, 1 + 1e-12) << static_cast<int>(c);
    }
    // Without overshoot the back curve stays within the range (a "back" ease of overshoot 0).
    auto [lo, hi] = extremes(Ease::back(Curve::BackInOut, 0));
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 1);
}

TEST(EaseTest, DefaultIsQuadraticEaseOut) {
    const Ease e;
    EXPECT_EQ(e.curve(), Curve::QuadOut);
    EXPECT_DOUBLE_EQ(e(0.5), 0.75);
}

TEST(EaseTest, StepsHoldTheCurveBetweenEvenPoints) {
    const Ease bounce = Ease(Curve::BounceOut).inSteps(10);
    EXPECT_DOUBLE_EQ(bounce(0.05), 0);
    // With ten steps 0.15 falls back to the point 0.1 and 0.999 to 0.9; only 1 itself reaches the
    // end.
    EXPECT_DOUBLE_EQ(bounce(0.15), Ease(Curve::BounceOut)(0.1));
    EXPECT_DOUBLE_EQ(bounce(0.999), Ease(Curve::BounceOut)(0.9));
    EXPECT_EQ(bounce(1), 1);

    const Ease stepped = *Ease::byName("stepped");
    EXPECT_EQ(stepped(0.99), 0);
    EXPECT_EQ(stepped(1), 1);
}

TEST(EaseTest, UnknownNamesAreRefused) {
    // Names match by exact case: quadOut is known, QuadOut is not.
    EXPECT_FALSE(Ease::byName("QuadOut"));
    EXPECT_FALSE(Ease::byName(""));
    EXPECT_FALSE(Ease::byName("easeOut"));
}
