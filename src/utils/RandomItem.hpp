#pragma once

#include <utility>

#include "utils/IntegerConversion.hpp"

namespace tavorin::utils {

// Something to draw by weight (Random::GetRandomItemByProbability). The weight is whole: its
// fraction is cut toward zero, so 50 / 60 weighs 0 and is never drawn.
template <class T>
class RandomItem {
public:
    RandomItem(T item, double probability) : item_(std::move(item)), weight_(CutToInt(probability)) {}

    const T& GetObject() const { return item_; }
    double Probability() const { return weight_; }

private:
    T item_;
    int weight_;
};

}  // namespace tavorin::utils
