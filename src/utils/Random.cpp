#include "utils/Random.hpp"

#include <cmath>

#include "platform/core/Log.hpp"

namespace tavorin::utils {

double Random::GetRandomNumberByMinMax(RandomGenerator& random, double min, double max) {
    const double value = min + (max - min) * random.Next();
    // Rounding can land a draw just below 1 on max itself when min is large; max stays out.
    return value >= max && max > min ? std::nextafter(max, min) : value;
}

std::optional<std::size_t> Random::PickAmongSorted(RandomGenerator& random, const std::vector<int>& weights) {
    if (weights.empty()) {
        platform::core::Log::trace("utils/Random.cpp PickAmongSorted", "nothing to pick from: no item was given");
        return std::nullopt;
    }
    const double smallest = weights.front();
    double sum = 0;
    for (int weight : weights) sum += weight;
    const double r = GetRandomNumberByMinMax(random, smallest, smallest + sum);
    double start = smallest;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (start <= r && r < start + weights[i]) return i;
        start += weights[i];
    }
    return std::nullopt;  // every weight is 0
}

}  // namespace tavorin::utils
