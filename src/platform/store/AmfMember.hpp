#pragma once

#include <string>

#include "platform/store/AmfValue.hpp"

namespace tavorin::platform::store {

// A named value: a member of an object or a key of an array's associative part.
struct AmfMember {
    std::string name;
    AmfValue value;
};

}  // namespace tavorin::platform::store
