#pragma once

#include <optional>
#include <string_view>

namespace tavorin::platform::animation {

// An easing curve: maps the linear progress 0..1 of a tween (or of the span between two
// skeleton keys) to the eased progress. A small value type, so skeleton keys and tweens carry
// one without allocating. Every curve gives exactly 0 at 0 and 1 at 1.
class Ease {
public:
    enum class Curve {
        Linear,
        QuadIn, QuadOut, QuadInOut,
        CubicIn, CubicOut, CubicInOut,
        SineIn, SineOut, SineInOut,
        BackIn, BackOut, BackInOut,
        ElasticIn, ElasticOut, ElasticInOut,
        BounceIn, BounceOut, BounceInOut,
    };

    static constexpr double kBackOvershoot = 1.70158;
    static constexpr double kElasticAmplitude = 1.0;
    static constexpr double kElasticPeriod = 0.3;

    // The curve a tween uses when it names none.
    constexpr Ease() : Ease(Curve::QuadOut) {}
    constexpr explicit Ease(Curve curve) : curve_(curve), p1_(defaultFirst(curve)), p2_(defaultSecond(curve)) {}

    static constexpr Ease linear() { return Ease(Curve::Linear); }
    static constexpr Ease quadOut() { return Ease(Curve::QuadOut); }
    // Back curves overshoot by `overshoot` (0 gives none).
    static Ease back(Curve curve, double overshoot);
    static Ease elastic(Curve curve, double amplitude, double period);
    // Holds the earlier value until the end: a skeleton key's "stepped".
    static Ease stepped() { return linear().inSteps(1); }

    // This curve sampled at `points` even steps and held in between (a staircase that
    // follows the curve); 0 or less leaves it continuous.
    Ease inSteps(int points) const;

    double operator()(double t) const;

    Curve curve() const { return curve_; }
    int steps() const { return steps_; }

    // The names used in skeleton files: "linear", "stepped", "quadIn", ... "bounceInOut".
    static std::optional<Ease> byName(std::string_view name);

private:
    static constexpr double defaultFirst(Curve c) {
        if (c == Curve::BackIn || c == Curve::BackOut || c == Curve::BackInOut) return kBackOvershoot;
        if (c == Curve::ElasticIn || c == Curve::ElasticOut || c == Curve::ElasticInOut) return kElasticAmplitude;
        return 0;
    }
    // The in-out elastic swings over one and a half times the period of the other two.
    static constexpr double defaultSecond(Curve c) {
        if (c == Curve::ElasticInOut) return kElasticPeriod * 1.5;
        if (c == Curve::ElasticIn || c == Curve::ElasticOut) return kElasticPeriod;
        return 0;
    }

    double continuous(double t) const;
    double back(double t) const;
    double elastic(double t) const;

    Curve curve_;
    double p1_;  // back: overshoot; elastic: amplitude
    double p2_;  // elastic: period
    int steps_ = 0;
};

}  // namespace tavorin::platform::animation
