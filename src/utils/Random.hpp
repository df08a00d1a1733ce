#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "utils/RandomGenerator.hpp"
#include "utils/RandomItem.hpp"

namespace tavorin::utils {

// Draws of the run's generator that the rules name.
class Random {
public:
    // A real number from min (included) to max (excluded). Callers round or cut it themselves.
    static double GetRandomNumberByMinMax(RandomGenerator& random, double min, double max);

    // The one weighted pick of the game: an item with chance weight / sum of weights, or null
    // when every weight is 0 (or there is no item). Sorts the caller's vector by ascending
    // weight, equal weights keeping their order, and points into it.
    template <class T>
    static const RandomItem<T>* GetRandomItemByProbability(RandomGenerator& random,
                                                            std::vector<RandomItem<T>>& items) {
        std::stable_sort(items.begin(), items.end(),
                         [](const RandomItem<T>& a, const RandomItem<T>& b) { return a.Probability() < b.Probability(); });
        std::vector<int> weights;
        weights.reserve(items.size());
        for (const auto& item : items) weights.push_back(static_cast<int>(item.Probability()));
        const std::optional<std::size_t> chosen = PickAmongSorted(random, weights);
        return chosen ? &items[*chosen] : nullptr;
    }

    // The walk behind GetRandomItemByProbability, over weights already in ascending order:
    // one draw r from [smallest, smallest + sum), then the first item whose stretch
    // [c, c + weight) holds r, c starting at the smallest weight.
    static std::optional<std::size_t> PickAmongSorted(RandomGenerator& random, const std::vector<int>& weights);
};

}  // namespace tavorin::utils
