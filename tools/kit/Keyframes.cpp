/*
 * Keeps keys sorted by time as they are added, in whatever order, so that a lookup can find the
 * pair around a moment by binary search and ease between their values.
 */
#include "kit/Keyframes.hpp"

#include "kit/ToolError.hpp"

#include <algorithm>

namespace tavorin::tools::kit {

void Keyframes::add(double time, double value, Ease ease) {
    Key key{time, value, ease};
    // A key at a time already present goes after the earlier one, so between other keys the later
    // addition wins at that instant.
    auto place = std::upper_bound(keys_.begin(), keys_.end(), time, [](double t, const Key& k) { return t < k.time; });
    keys_.insert(place, key);
}

Keyframes::Ease Keyframes::easeNamed(const std::string& name, const std::string& where) {
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name == "inout") return Ease::InOut;
    if (name == "step") return Ease::Step;
    throw ToolError(where, "no such ease \"" + name + "\" (linear, in, out, inout, step)");
}

double Keyframes::at(double time) const {
    if (keys_.empty()) return rest_;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](double t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const double span = b.time - a.time;
    double u = span > 0 ? (time - a.time) / span : 1;
    switch (b.ease) {
        case Ease::Linear: break;
        case Ease::In: u = u * u; break;
        case Ease::Out: u = 1 - (1 - u) * (1 - u); break;
        // Two parabolas that meet at 0.5: u 0.25 gives 0.125 and u 0.75 gives 0.875.
        case Ease::InOut: u = u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u); break;
        // Holds a's value until b's time is reached.
        case Ease::Step: u = 0; break;
    }
    return a.value + (b.value - a.value) * u;
}

}  // namespace tavorin::tools::kit
