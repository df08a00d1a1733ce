/*
 * Turns linear progress into eased progress. A call settles the ends, applies the staircase if
 * steps are set, and passes the result to continuous(), which picks the formula for the curve.
 * Back and elastic curves have their own methods, the ones that read the parameters p1_ and p2_.
 */
#include "platform/animation/Ease.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tavorin::platform::animation {

namespace {

constexpr double kPi = std::numbers::pi;

double bounceOut(double t) {
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

// An in-out curve made of the in curve's first half and the out curve's second.
template <class In, class Out>
double inOut(double t, In in, Out out) {
    // Each half runs its curve over the full 0..1 at half height, so they meet at 0.5; quadIn at t
    // = 0.25 gives 0.5 * 0.5 / 2 = 0.125.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
}

}  // namespace

Ease Ease::back(Curve curve, double overshoot) {
    Ease e(curve);
    e.p1_ = overshoot;
    return e;
}

Ease Ease::elastic(Curve curve, double amplitude, double period) {
    Ease e(curve);
    e.p1_ = amplitude;
    // elastic() divides by the period, so zero or less falls back to the curve's default.
    e.p2_ = period > 0 ? period : defaultSecond(curve);
    return e;
}

Ease Ease::inSteps(int points) const {
    Ease e = *this;
    e.steps_ = points > 0 ? points : 0;
    return e;
}

double Ease::operator()(double t) const {
    // The ends are answered before any formula, which makes them exact: the elastic wave, for one,
    // has only decayed to a small remainder at 1. Progress outside 0..1 is clamped too.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Rounds down to the last step reached: four steps at t = 0.6 sample the curve at 0.5. With
    // one step the sample stays at 0 until t reaches 1, which is how stepped() holds its value.
    if (steps_ > 0) return continuous(std::floor(t * steps_) / steps_);
    return continuous(t);
}

double Ease::continuous(double t) const {
    auto quadIn = [](double x) { return x * x; };
    auto quadOut = [](double x) { return 1 - (1 - x) * (1 - x); };
    auto cubicIn = [](double x) { return x * x * x; };
    auto cubicOut = [](double x) { return 1 + (x - 1) * (x - 1) * (x - 1); };
    auto bounceIn = [](double x) { return 1 - bounceOut(1 - x); };
    switch (curve_) {
        case Curve::Linear: return t;
        case Curve::QuadIn: return quadIn(t);
        case Curve::QuadOut: return quadOut(t);
        case Curve::QuadInOut: return inOut(t, quadIn, quadOut);
        case Curve::CubicIn: return cubicIn(t);
        case Curve::CubicOut: return cubicOut(t);
        case Curve::CubicInOut: return inOut(t, cubicIn, cubicOut);
        case Curve::SineIn: return 1 - std::cos(t * kPi / 2);
        case Curve::SineOut: return std::sin(t * kPi / 2);
        case Curve::SineInOut: return (1 - std::cos(t * kPi)) / 2;
        case Curve::BounceIn: return bounceIn(t);
        case Curve::BounceOut: return bounceOut(t);
        case Curve::BounceInOut: return inOut(t, bounceIn, bounceOut);
        case Curve::BackIn:
        case Curve::BackOut:
        case Curve::BackInOut: return back(t);
        case Curve::ElasticIn:
        case Curve::ElasticOut:
        case Curve::ElasticInOut: return elastic(t);
    }
    return t;
}

// The s term pulls the cubic below 0 near its start: BackIn with s = 1.70158 gives about -0.088 at
// t = 0.5. The out form is the same shape turned around, passing 1 before it settles; s = 0 leaves
// a plain cubic.
double Ease::back(double t) const {
    auto in = [](double x, double s) { return x * x * ((s + 1) * x - s); };
    auto out = [](double x, double s) {
        const double u = x - 1;
        return u * u * ((s + 1) * u + s) + 1;
    };
    const double s = p1_;
    if (curve_ == Curve::BackIn) return in(t, s);
    if (curve_ == Curve::BackOut) return out(t, s);
    // The in-out form needs a larger overshoot to look the same over each half.
    const double s2 = s * 1.525;
    return inOut(t, [&](double x) { return in(x, s2); }, [&](double x) { return out(x, s2); });
}

double Ease::elastic(double t) const {
    double a = p1_;
    const double p = p2_;
    double shift = p / 4;
    // The shift makes the wave start at -1, so that the out curve starts at 0. asin(1 / a) has no
    // value for an amplitude below 1, so such an amplitude is raised to 1, where the shift is a
    // quarter period: 0.075 for a period of 0.3.
    if (a < 1)
        a = 1;
    else
        shift = p / (2 * kPi) * std::asin(1 / a);
    // The decaying wave of the out curve, for x from 0 (start of the swing) to 1.
    auto wave = [&](double x) { return a * std::pow(2, -10 * x) * std::sin((x - shift) * 2 * kPi / p); };
    if (curve_ == Curve::ElasticOut) return wave(t) + 1;
    // The in curve is the out curve mirrored in time and value.
    if (curve_ == Curve::ElasticIn) return -wave(1 - t);
    return inOut(t, [&](double x) { return -wave(1 - x); }, [&](double x) { return wave(x) + 1; });
}

std::optional<Ease> Ease::byName(std::string_view name) {
    static const std::array<std::pair<std::string_view, Curve>, 19> kNames{{
        {"linear", Curve::Linear},         {"quadIn", Curve::QuadIn},         {"quadOut", Curve::QuadOut},
        {"quadInOut", Curve::QuadInOut},   {"cubicIn", Curve::CubicIn},       {"cubicOut", Curve::CubicOut},
        {"cubicInOut", Curve::CubicInOut}, {"sineIn", Curve::SineIn},         {"sineOut", Curve::SineOut},
        {"sineInOut", Curve::SineInOut},   {"backIn", Curve::BackIn},         {"backOut", Curve::BackOut},
        {"backInOut", Curve::BackInOut},   {"elasticIn", Curve::ElasticIn},   {"elasticOut", Curve::ElasticOut},
        {"elasticInOut", Curve::ElasticInOut}, {"bounceIn", Curve::BounceIn}, {"bounceOut", Curve::BounceOut},
        {"bounceInOut", Curve::BounceInOut},
    }};
    // Not in the table because it is a linear curve with one step, not a Curve value. The other
    // names get their curve's default parameters, and an unknown name gives nullopt.
    if (name == "stepped") return stepped();
    for (const auto& [n, curve] : kNames)
        if (n == name) return Ease(curve);
    return std::nullopt;
}

}  // namespace tavorin::platform::animation
