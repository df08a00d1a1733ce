#pragma once

#include <vector>

namespace tavorin::platform::store {

// A vector of int, uint or Number. A fixed vector cannot change its length once read.
template <class T>
struct AmfVector {
    bool fixed = false;
    std::vector<T> items;
};

}  // namespace tavorin::platform::store
