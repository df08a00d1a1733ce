#pragma once

#include <vector>

#include "platform/store/AmfMember.hpp"

namespace tavorin::platform::store {

// The format's array: a dense part indexed from 0 and an associative part of named values.
struct AmfArray {
    std::vector<AmfMember> associative;
    std::vector<AmfValue> dense;
};

}  // namespace tavorin::platform::store
