#pragma once

#include <string>
#include <vector>

#include "platform/store/AmfValue.hpp"

namespace tavorin::platform::store {

// A vector of objects. Its type name is the element class's alias, or "*" for any type.
struct AmfObjectVector {
    bool fixed = false;
    std::string typeName = "*";
    std::vector<AmfValue> items;
};

}  // namespace tavorin::platform::store
